// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine side of the data folder: what lies where, and the copies.

#include <filesystem>
#include <string>

#include "files/data_folder_plan.h"

namespace tavlo {

// What the environment says about the user; each value is used only as a folder.
struct UserEnvironment {
    std::string xdgDataHome;
    std::string home;
    std::filesystem::path documentsFolder;  // as the desktop names it; empty when unknown
};

// $XDG_DATA_HOME and $HOME, or the home folder of the password database when
// HOME is unset; no documents folder, which only the desktop knows.
UserEnvironment SystemEnvironment();

// Looks at the program's folder, the shared folder of an installation beside
// it (share/tavlo next to bin/) and the user's data folder.
DataFolderFacts GatherDataFolderFacts(const std::filesystem::path& programFolder,
                                      const UserEnvironment& environment);

// Creates plan.folder and copies plan.copies into it, each only while the
// user has no file of that name. Empty, or what went wrong ("<path>: <reason>").
std::string CarryOutDataFolderPlan(const DataFolderPlan& plan);

}  // namespace tavlo
