// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavlo {

struct Tavlo;

// Direction 1 restores the instrument library from "Instrums.dat" in the
// program folder, any other value saves it. On failure shows message 5 and
// returns false: the caller then ends the program without saving.
bool InstrumentsFile(Tavlo& tavlo, int direction);

// Open-string pitches of the current tuning, each string at or above the one
// below it (a repeated pitch class is a unison, never an octave), then each
// string raised by its octave marks (library/octave_marks.h).
void UpdateOpenStringPitches(Tavlo& tavlo);

}  // namespace tavlo
