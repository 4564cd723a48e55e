// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Tavlo keeps the user's files. A program whose own folder holds
// Tavlo.ini and can be written to runs there, as a portable copy or the
// build folder does. An installed program keeps them in the user's data
// folder and fills it from the delivered copies, never over a file the user
// already has, so an update leaves an edited library alone.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The files that are the user's: read at start-up and written back on saving.
inline constexpr std::array<std::string_view, 4> kUserFileNames = {"Tavlo.ini", "Tavlo.opt",
                                                                   "Chords.dat", "Instrums.dat"};

// What the machine looks like, as plain values.
struct DataFolderFacts {
    std::filesystem::path programFolder;    // the running executable's folder
    std::vector<std::string> programFiles;  // user files lying beside the program
    bool programFolderWritable = false;
    std::filesystem::path sharedFolder;     // where an installation delivers its files
    std::vector<std::string> sharedFiles;   // user files delivered there
    std::string xdgDataHome;                // $XDG_DATA_HOME; empty when unset
    std::string home;                       // the home folder; empty when unknown
    std::vector<std::string> userFiles;     // user files already in UserDataFolder()
    std::filesystem::path documentsFolder;  // empty when unknown
};

struct DataFolderPlan {
    std::filesystem::path folder;           // where the user's files are read and written
    std::filesystem::path deliveredFolder;  // the help, its pictures and the copies' source
    std::vector<std::string> copies;        // missing user files to copy from there
    std::filesystem::path archiverFolder;   // where the Chord Archiver starts
    bool portable = false;
    std::string problem;  // not empty: there is no folder for the user's files, and why
};

// $XDG_DATA_HOME/tavlo, else ~/.local/share/tavlo. A relative XDG_DATA_HOME
// is ignored, as the XDG base directory rules ask; empty when no absolute
// folder is known.
std::filesystem::path UserDataFolder(std::string_view xdgDataHome, std::string_view home);

DataFolderPlan PlanDataFolder(const DataFolderFacts& facts);

}  // namespace tavlo
