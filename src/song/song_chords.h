// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chords a song plays, in the order the file writes them, each read into
// the tones it stands for. A recalled chorus ({chorus}) is not listed again.

#include <optional>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "song/song_text.h"

namespace tavlo {

struct SongChord {
    std::string symbol;                 // as the song writes it
    int line = 0;                       // 1-based line of the file
    int lineIndex = 0;                  // index into Song::lines
    int mark = 0;                       // index into that line's chords
    bool noChord = false;               // "N.C."
    std::optional<VoicingChord> chord;  // nothing for N.C. and a symbol not read
};

std::vector<SongChord> ChordsOfSong(const Song& song, const ChordLibrary& library);

// The symbols that could not be read, each once, in song order.
std::vector<std::string> UnreadSymbols(const std::vector<SongChord>& chords);

// The pitch classes a chord stands for, the root first, then its tones
// upward, then a bass that is no tone of it ("D/F#" ends with 6).
std::vector<int> ChordPitchClasses(const VoicingChord& chord);

// "2 chords not read: H7, Cx"; empty when every chord was read.
std::string UnreadText(const std::vector<std::string>& unread);

}  // namespace tavlo
