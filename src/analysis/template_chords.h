// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord template's calculations: the chords of a key and mode, and a
// template chord spelled on its root.

#include <vector>

#include "analysis/pitch_set.h"
#include "library/chord_record.h"
#include "theory/player_spelling.h"

namespace tavlo {

// The pitch classes of a mode above its key; none for an index past the modes.
PitchMask ModeMask(const ChordLibrary& library, int modeIndex);

// Fills list from the start with the chords of the key and mode: roots from
// the key upward, on each the types whose notes all lie in the mode, in
// library order, each with ChordIndex, Root and Name. Without the mode
// (noMode) only the key is a root and every type counts. Stops at the list's
// size; returns how many.
// With roots, each name's root is spelled as there.
int ListTemplateChords(const ChordLibrary& library, int key, int modeIndex, bool noMode,
                       std::vector<ChordRecord>& list, const RootSpellings* roots = nullptr);

// Name, description, notes, interval names and note names of the chord
// whose Root and ChordIndex are set; the index must name a type.
// With roots, spelled as players write it (see ScanSettings).
void SpellTemplateChord(const ChordLibrary& library, bool enharmonic, ChordRecord& chord,
                        const RootSpellings* roots = nullptr);

}  // namespace tavlo
