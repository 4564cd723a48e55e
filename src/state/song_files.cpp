// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/song_files.h"

#include "base/text_file.h"

namespace tavlo {

SongReading ReadSongFile(const std::filesystem::path& path) {
    // One byte more than a song may have, so that a larger file is told
    // apart without reading it whole.
    TextReadResult read = ReadFileBytes(path, kMaxSongBytes);
    if (read.tooLarge) {
        SongReading refused;
        refused.error =
            "The file is larger than 1 MB; a song is a few kilobytes. Nothing was read.";
        return refused;
    }
    if (!read.ok) {
        SongReading failed;
        failed.error = "The file cannot be read: " + read.error;
        return failed;
    }
    return ReadSong(read.text);
}

std::optional<std::string> SaveSongFile(const std::filesystem::path& path, const Song& song) {
    return SaveFileBytes(path, WriteSong(song));
}

}  // namespace tavlo
