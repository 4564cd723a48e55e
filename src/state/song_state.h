// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The song open in the Song window: the file as read, the player's
// transposition and capo, and the sheet worked out from them for the
// current instrument.

#include <filesystem>
#include <string>

#include "song/song_sheet.h"
#include "song/song_text.h"

namespace tavlo {

struct SongState {
    bool loaded = false;
    std::filesystem::path path;
    Song original;          // as read: what Save writes when nothing changed
    SongSettings settings;  // the transposition and capo the player chose
    SongSheet sheet;
    std::string note;  // said once when the song was read (not UTF-8)
    int chosen = -1;   // the chord last clicked, an index into sheet.chords
};

}  // namespace tavlo
