// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys read as the chord scan reads a fingering's strings: the pitch classes,
// and the lowest key as the bass.

#include <vector>

#include "analysis/pitch_set.h"

namespace tavlo {

// `keys` rising; any numbering whose multiples of 12 are Cs.
inline FingeredNotes KeyNotes(const std::vector<int>& keys) {
    FingeredNotes notes;
    for (int key : keys) {
        const PitchMask bit = PitchBit(Modulo12(key));
        if ((notes.pitchClasses & bit) == 0) ++notes.distinct;
        notes.pitchClasses |= bit;
    }
    if (!keys.empty()) notes.bass = Modulo12(keys.front());
    return notes;
}

}  // namespace tavlo
