// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each line of a song is: a directive, a lyric line with its bracketed
// chords, a line of chords above the lyrics, or text kept as it stands.

#include <string_view>

#include "song/song_text.h"

namespace tavlo {

// Fills in every line's kind, directive, chords and lyrics from its text.
// A song with no chord in brackets is read as chords over lyrics.
void ClassifyLines(Song& song);

}  // namespace tavlo
