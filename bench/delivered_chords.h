// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The delivered chord types, read from beside the benchmark's executable.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "library/chord_sort.h"
#include "library/chords_text.h"

namespace tavlo::bench {

inline std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Nothing when Chords.dat is missing or does not read.
inline const ChordLibrary* DeliveredChords() {
    static ChordLibrary library;
    static const bool loaded = [] {
        std::ifstream file(ExecutableFolder() / "Chords.dat", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (!file || ParseChordsText(text.str(), library)) return false;
        SortChords(library);
        return true;
    }();
    return loaded ? &library : nullptr;
}

}  // namespace tavlo::bench
