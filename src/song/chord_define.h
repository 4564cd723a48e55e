// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grip that a song file gives for one of its chords:
// "{define: Bb base-fret 1 frets x 1 3 3 3 1 fingers 0 1 2 3 4 1}". The frets
// count from the base fret (1 is the base fret itself), 0 is open and x
// muted; Tavlo holds them from the nut.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "song/song_text.h"

namespace tavlo {

struct ChordDefine {
    std::string name;
    std::vector<int> frets;    // from the nut, lowest string first, -1 muted
    std::vector<int> fingers;  // 0 for no finger; empty when the file gives none
};

// The value of a {define} or {chord} directive; nothing when it gives no frets.
std::optional<ChordDefine> ReadChordDefine(std::string_view value);

// Every {define} and {chord} of the song that gives frets.
std::vector<ChordDefine> DefinesOfSong(const Song& song);

// The directive's value as ChordPro programs read it.
std::string ChordDefineText(const ChordDefine& define);

// The song with a {define} line for each of these chords that has none yet,
// after the directives that open the file (or at its top), in the file's
// line ends. Nothing else in the text changes.
Song WithDefines(const Song& song, const std::vector<ChordDefine>& defines);

}  // namespace tavlo
