// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chord tones named as LookupIntervalNote names them, for a root given as a
// pitch class (the scan's roots are always spelled with naturals and sharps).
// The scan names tones for every entry it lists, so this reads the note table
// directly instead of comparing the root and interval texts each time.

#include <string>
#include <string_view>

#include "theory/note_text.h"

namespace tavlo {

// LookupNoteName of a pitch class 0..11, without building a new string.
const std::string& PitchClassName(int pitchClass);
// The same as a NoteText.
const NoteText& PitchClassText(int pitchClass);

// Row of the simple interval in the note table's order (0 = "1", 1 = "b2",
// ... 15 = "7"), compound names as their simple ones; -1 for any name
// LookupIntervalNote answers with "?" (or "" for the empty name).
int SimpleIntervalIndex(std::string_view intervalName);

// The same text as LookupIntervalNote(intervalName, LookupNoteName(root),
// enharmonic) for a root pitch class 0..11.
const NoteText& ChordToneName(std::string_view intervalName, int root, bool enharmonic);
// The same for a non-empty interval given by its SimpleIntervalIndex row.
const NoteText& ChordToneNameOfRow(int row, int root, bool enharmonic);

}  // namespace tavlo
