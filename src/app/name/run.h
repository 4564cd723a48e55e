// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways tavlo-name works: one fingering from the command line, or
// one per line of standard input.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/name/namer.h"

namespace tavlo::name {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

// The folder of the running executable, where the data files lie beside it.
std::filesystem::path ProgramFolder(const char* argv0);

// The folder of the data files Tavlo itself would read: beside the program
// when it runs portable, else the user's data folder, filled from the
// delivered files at the first use. Sets `folder`; returns what went wrong.
std::string PrepareDataFolder(const std::filesystem::path& programFolder,
                              std::filesystem::path& folder);

int RunSingle(Namer& namer, const NamerOptions& options, std::ostream& out, std::ostream& err);

// Names the fingering, renders it into the --wav file, then prints the
// naming as RunSingle does; on any failure nothing reaches `out`.
int RunWav(Namer& namer, const NamerOptions& options, const std::filesystem::path& programFolder,
           std::ostream& out, std::ostream& err);

// Every line gets exactly one line of JSON, an error object for a line that
// cannot be named; the run goes on and ends with kExitBadInput then.
int RunBatch(Namer& namer, std::istream& in, std::ostream& out);

// One line per chord file, in the order given; every file is tried, and the
// run ends with kExitBadInput when any could not be named.
int RunChordFiles(Namer& namer, const NamerOptions& options, std::ostream& out);

}  // namespace tavlo::name
