// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a player sees of a song at once: the text in the key asked
// for, the key and capo, each chord read, its grip chosen for the whole
// song on the neck given, and the fingers of each grip. The window, the
// command line and the printed page all show this one calculation.

#include <optional>
#include <string>
#include <vector>

#include "analysis/voicing_finder.h"
#include "song/song_chords.h"
#include "song/song_grips.h"
#include "song/song_key.h"
#include "song/song_text.h"

namespace tavlo {

inline constexpr int kMaxSongTranspose = 11;
inline constexpr int kMaxSongCapo = 12;

struct SongSettings {
    int transpose = 0;         // semitones beyond the file's own {transpose}
    std::optional<int> capo;   // nothing: the file's {capo}, else none
    bool suggestCapo = false;  // the capo SuggestCapo finds, instead of either
};

struct SongSheet {
    Song song;  // in the key played, chords rewritten
    std::string title;
    SongKey key;
    int capo = 0;
    int transpose = 0;  // the file's {transpose} and the setting's, together
    std::vector<SongChord> chords;
    SongGrips grips;
    std::vector<std::vector<int>> fingers;  // per chord: one per string, empty without a grip
    std::vector<std::string> unread;
};

// The file's {transpose: N} as a number of semitones; 0 when it has none.
int FileTranspose(const Song& song);

// The file's {capo: N}; 0 when it has none or it is no fret 0 to 12.
int FileCapo(const Song& song);

SongSheet MakeSongSheet(const Song& song, const ChordLibrary& library, VoicingNeck neck,
                        const SongSettings& settings);

// The song's distinct chords in order of appearance, as indices into
// sheet.chords of their first occurrence; N.C. left out.
std::vector<std::size_t> DistinctChords(const SongSheet& sheet);

}  // namespace tavlo
