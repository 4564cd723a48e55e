// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as players write them. A lead sheet in C writes Bb, not A#, and a
// Bb chord as Bb D F, never A# C## E#: each root is spelled as the key
// spells it (its scale, then the usual chromatic roots of that key), each
// tone from that root by its interval, and a double sharp or double flat is
// written as the plain note it sounds.

#include <array>
#include <string_view>

#include "theory/note_text.h"

namespace tavlo {

// The spelling of each root, by pitch class 0..11: a letter with at most one
// sharp or flat, one of the 17 root spellings of the note table.
using RootSpellings = std::array<NoteText, 12>;

// The roots as a key spells them. `modeSteps` has bit x set when the mode
// holds the note x semitones above the key; 0 stands for no mode (major). A
// seven-note mode is spelled letter by letter from its key; any other takes
// the major or minor scale of its third. Roots outside the scale are written
// as lead sheets in that key write them: in C major Db, Eb, F#, Ab, Bb; in A
// minor Bb, C#, Eb, F#, G#.
RootSpellings KeyRootSpellings(int key, unsigned modeSteps);

// A chord tone from its root's spelling ("Bb", "F#", any letter with
// accidentals), by interval; a double sharp or flat becomes the plain name of
// its pitch (C## is D, Bbb is A), except the double flat of a diminished
// seventh ("bb7") when `strict` asks for scale-specific spelling. "?" for an
// interval name the note table does not hold, "" for none.
NoteText PlayerToneName(std::string_view intervalName, std::string_view rootName, bool strict);

// Names and note lists spelled as players write them show no double
// accidental at all: a status line with Bbb reads as a fault to a player,
// even in a diminished seventh.
inline constexpr bool kPlayersStrict = false;

}  // namespace tavlo
