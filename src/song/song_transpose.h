// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A song's text rewritten in another key: every chord symbol in brackets or
// in a line of chords, and the {key} directive. Nothing else in the text
// changes, so the song saves as it was read apart from its chords.

#include "song/song_key.h"
#include "song/song_text.h"

namespace tavlo {

// The key a song is in: its {key}, else the key its chords imply.
SongKey KeyOfSong(const Song& song);

// The song `semitones` higher (below zero: lower), spelled in the new key.
// In a line of chords each chord keeps its column where the blanks allow.
Song TransposeSong(const Song& song, int semitones);

}  // namespace tavlo
