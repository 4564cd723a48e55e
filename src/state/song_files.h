// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Songs on disk: read with the limits a song keeps, saved through a
// temporary file so that a failed save leaves the old file whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "song/song_text.h"

namespace tavlo {

// The file extensions a song file takes, for the open dialog's filter.
inline constexpr const char* kSongFileFilter =
    "Songs (*.cho *.crd *.chopro *.chordpro *.pro *.txt);;All files (*)";

SongReading ReadSongFile(const std::filesystem::path& path);

// The song's bytes written as WriteSong gives them; the error, or nothing.
std::optional<std::string> SaveSongFile(const std::filesystem::path& path, const Song& song);

}  // namespace tavlo
