// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chord type's derived values, and the listing order of the chord types.

namespace tavlo {

struct ChordLibrary;

// Puts chord types in listing order: by interval count, then by intervals
// 1..5 in IntervalSortTable order, names the table lacks after all it has;
// stable. A type with fewer than two intervals keeps its place after the
// sorted ones, so none is ever lost.
void SortChords(ChordLibrary& library);

// Derives Semitones, IntervalCount and PitchClasses of chord type c from its
// interval names.
void DeriveChordType(ChordLibrary& library, int c);

}  // namespace tavlo
