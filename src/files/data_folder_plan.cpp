// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_folder_plan.h"

#include <algorithm>

namespace tavlo {

namespace fs = std::filesystem;

namespace {

// An exact, case-sensitive match against whole file names, found by a linear search.
bool Holds(const std::vector<std::string>& files, std::string_view name) {
    return std::find(files.begin(), files.end(), name) != files.end();
}

}  // namespace

// An empty or relative XDG_DATA_HOME falls through to HOME. For example, "" and "/home/u" give
// /home/u/.local/share/tavlo. When neither is absolute the empty path comes back, and
// PlanDataFolder turns that into a problem.
fs::path UserDataFolder(std::string_view xdgDataHome, std::string_view home) {
    const fs::path xdg(xdgDataHome);
    if (xdg.is_absolute()) return xdg / "tavlo";
    const fs::path homeFolder(home);
    if (homeFolder.is_absolute()) return homeFolder / ".local" / "share" / "tavlo";
    return {};
}

DataFolderPlan PlanDataFolder(const DataFolderFacts& facts) {
    DataFolderPlan plan;
    const bool besideProgram = Holds(facts.programFiles, "Tavlo.ini");
    // Both conditions are needed: a copy with Tavlo.ini on read-only media is not portable, but it
    // still delivers its own files below.
    if (besideProgram && facts.programFolderWritable) {
        plan.folder = plan.deliveredFolder = plan.archiverFolder = facts.programFolder;
        plan.portable = true;
        return plan;
    }
    plan.folder = UserDataFolder(facts.xdgDataHome, facts.home);
    // The plan goes back with only the problem set; deliveredFolder, copies and archiverFolder
    // stay empty.
    if (plan.folder.empty()) {
        plan.problem = "no folder for your files: neither XDG_DATA_HOME nor HOME names one";
        return plan;
    }
    // A copy on read-only media brings its own files; an installed program
    // finds them in its shared folder.
    plan.deliveredFolder = besideProgram ? facts.programFolder : facts.sharedFolder;
    const std::vector<std::string>& delivered =
        besideProgram ? facts.programFiles : facts.sharedFiles;
    // Only names that were delivered and that the user lacks are listed. With Tavlo.ini and
    // Chords.dat delivered and Chords.dat already present, copies holds just Tavlo.ini.
    for (std::string_view name : kUserFileNames) {
        if (Holds(delivered, name) && !Holds(facts.userFiles, name)) plan.copies.emplace_back(name);
    }
    // This falls back to home, which is empty when only XDG_DATA_HOME named the data folder.
    plan.archiverFolder =
        facts.documentsFolder.empty() ? fs::path(facts.home) : facts.documentsFolder;
    return plan;
}

}  // namespace tavlo
