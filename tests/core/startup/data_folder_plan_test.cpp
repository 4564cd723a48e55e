// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's files live: beside a portable program, or in the user's
// data folder of an installed one, filled only with what the user lacks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/data_folder_plan.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The four data files that a full folder holds; a case that lists fewer models a partial install
// or a user folder that is only partly filled.
const Names kAll = {"Tavlo.ini", "Tavlo.opt", "Chords.dat", "Instrums.dat"};

// One scenario: the fields up to documents are the facts handed to the plan, in the order
// DataFolderFacts takes them, and the fields from folder on are the plan the case expects.
struct PlanCase {
    const char* what;
    Names programFiles;
    bool writable;
    Names sharedFiles;
    // The case labelled "XDG_DATA_HOME unset" passes "" here, and "data" stands for a relative
    // value that must be passed over.
    const char* xdgDataHome;
    const char* home;
    Names userFiles;
    const char* documents;
    // What the plan says; folder "" means a problem is reported.
    const char* folder;
    // The folder the copies come from: the shared folder for an install, but the program folder
    // itself for a read-only copy that carries its own files.
    const char* delivered;
    Names copies;
    // In the cases, this is the documents folder when one is given and the home folder otherwise.
    const char* archiver;
};

// Lets a failing case be named by its description in the test output.
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.what;
}

class DataFolderPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DataFolderPlanTest, ChoosesTheFolderAndWhatToCopy) {
    const PlanCase& c = GetParam();
    // The program and shared folders are fixed for every case, so each case spells its expected
    // paths against /opt/tavlo/bin and /opt/tavlo/share/tavlo.
    DataFolderFacts facts{"/opt/tavlo/bin", c.programFiles, c.writable, "/opt/tavlo/share/tavlo",
                          c.sharedFiles,    c.xdgDataHome,  c.home,     c.userFiles,
                          c.documents};
    const DataFolderPlan plan = PlanDataFolder(facts);
    // An empty expected folder means the plan must report a problem; none of its other fields are
    // checked then.
    if (std::string(c.folder).empty()) {
        EXPECT_FALSE(plan.problem.empty());
        return;
    }
    EXPECT_EQ(plan.problem, "");
    EXPECT_EQ(plan.folder, fs::path(c.folder));
    // Portable is not listed per case: it must hold exactly when the chosen folder is the program
    // folder, which is true only in the first case.
    EXPECT_EQ(plan.portable, plan.folder == facts.programFolder);
    EXPECT_EQ(plan.deliveredFolder, fs::path(c.delivered));
    // Copies are compared as an ordered list, so the plan must name the files in kAll's order,
    // leaving out those the user already has.
    EXPECT_EQ(plan.copies, c.copies);
    EXPECT_EQ(plan.archiverFolder, fs::path(c.archiver));
}

// Example, read-only media: the program folder holds every file but is not writable, so the user
// folder under ~/.local/share is chosen, the program folder delivers, and kAll minus the user's
// Chords.dat is copied.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderPlanTest,
    ::testing::Values(
        PlanCase{"portable: the files beside a writable program stay there",
                 kAll,
                 true,
                 kAll,
                 "/x",
                 "/home/u",
                 kAll,
                 "/home/u/Documents",
                 "/opt/tavlo/bin",
                 "/opt/tavlo/bin",
                 {},
                 "/opt/tavlo/bin"},
        PlanCase{"installed, first start: every delivered file is copied",
                 {},
                 false,
                 kAll,
                 "/home/u/.data",
                 "/home/u",
                 {},
                 "/home/u/Documents",
                 "/home/u/.data/tavlo",
                 "/opt/tavlo/share/tavlo",
                 kAll,
                 "/home/u/Documents"},
        PlanCase{"installed, later start: the user's edited library is kept; a file new in the "
                 "update is added",
                 {},
                 false,
                 kAll,
                 "/home/u/.data",
                 "/home/u",
                 {"Tavlo.ini", "Chords.dat", "Instrums.dat"},
                 "/home/u/Documents",
                 "/home/u/.data/tavlo",
                 "/opt/tavlo/share/tavlo",
                 {"Tavlo.opt"},
                 "/home/u/Documents"},
        PlanCase{"XDG_DATA_HOME unset: ~/.local/share/tavlo",
                 {},
                 false,
                 kAll,
                 "",
                 "/home/u",
                 {},
                 "",
                 "/home/u/.local/share/tavlo",
                 "/opt/tavlo/share/tavlo",
                 kAll,
                 "/home/u"},
        PlanCase{"a relative XDG_DATA_HOME is ignored",
                 {},
                 false,
                 kAll,
                 "data",
                 "/home/u",
                 {},
                 "",
                 "/home/u/.local/share/tavlo",
                 "/opt/tavlo/share/tavlo",
                 kAll,
                 "/home/u"},
        PlanCase{"a copy on read-only media brings its own files to the user's folder",
                 kAll,
                 false,
                 {},
                 "",
                 "/home/u",
                 {"Chords.dat"},
                 "/home/u/Documents",
                 "/home/u/.local/share/tavlo",
                 "/opt/tavlo/bin",
                 {"Tavlo.ini", "Tavlo.opt", "Instrums.dat"},
                 "/home/u/Documents"},
        PlanCase{"a writable folder without Tavlo.ini is no portable folder",
                 {"Chords.dat"},
                 true,
                 kAll,
                 "",
                 "/home/u",
                 {},
                 "",
                 "/home/u/.local/share/tavlo",
                 "/opt/tavlo/share/tavlo",
                 kAll,
                 "/home/u"},
        PlanCase{"nothing delivered: nothing to copy, the readers say what is missing",
                 {},
                 false,
                 {},
                 "",
                 "/home/u",
                 {},
                 "",
                 "/home/u/.local/share/tavlo",
                 "/opt/tavlo/share/tavlo",
                 {},
                 "/home/u"},
        PlanCase{"no home and no XDG_DATA_HOME: no folder",
                 {},
                 false,
                 kAll,
                 "",
                 "",
                 {},
                 "",
                 "",
                 "",
                 {},
                 ""},
        PlanCase{"a relative HOME names no folder",
                 {},
                 false,
                 kAll,
                 "",
                 "home/u",
                 {},
                 "",
                 "",
                 "",
                 {},
                 ""}));

}  // namespace
}  // namespace tavlo::test
