// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test songs in tests/data/songs, read as bytes.

#include <fstream>
#include <sstream>
#include <string>

#include "song/song_text.h"

namespace tavlo::test {

inline std::string SongBytes(const std::string& name) {
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/songs/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline Song SongOf(const std::string& name) {
    return ReadSong(SongBytes(name)).song;
}

}  // namespace tavlo::test
