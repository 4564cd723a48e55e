// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavlo {

struct Tavlo;

// Direction 1 restores chord types and modes from "Chords.dat" in the program
// folder (then sorts the chord types), any other value saves them. On failure
// shows message 5 and returns false: the caller then ends the program.
bool ChordsFile(Tavlo& tavlo, int direction);

}  // namespace tavlo
