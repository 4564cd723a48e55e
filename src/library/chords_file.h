#pragma once

namespace tavlo {

struct Tavlo;
struct ChordLibrary;

// Direction 1 restores chord types and modes from "Chords.dat" in the program
// folder (then sorts the chord types), any other value saves them. On failure
// shows message 5 and returns false: the caller then ends the program.
bool ChordsFile(Tavlo& tavlo, int direction);

// Puts chord types in listing order: by interval count, then by intervals
// 1..5 in IntervalSortTable order, names the table lacks after all it has;
// stable. A type with fewer than two intervals keeps its place after the
// sorted ones, so none is ever lost.
void SortChords(ChordLibrary& library);

// Derives Semitones, IntervalCount and PitchClasses of chord type c from its
// interval names.
void DeriveChordType(ChordLibrary& library, int c);

}  // namespace tavlo
