// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open strings of a tuning as the analysis reads them.

#include <array>
#include <cstddef>

#include "library/instrument.h"

namespace tavlo {

inline int Modulo12(int value) {
    // Every scan reduces each string's note this way; a tuning note plus a
    // fret on the neck is below 24, and skips the two divisions.
    if (value >= 0 && value < 24) return value < 12 ? value : value - 12;
    return ((value % 12) + 12) % 12;
}

// The strings of an instrument read once, for loops over every string. No
// tuning (an index that a damaged workspace left out of range) is no strings.
struct CurrentStrings {
    int count = 0;
    std::array<int, 7> notes{};  // tuning note of each open string

    CurrentStrings() = default;
    CurrentStrings(const Tuning* tuning, int stringCount) {
        if (tuning == nullptr) return;
        count = stringCount;
        notes = tuning->Notes;
    }
    int PitchClass(int s, int fret) const {
        return Modulo12(notes[static_cast<std::size_t>(s)] + fret);
    }
};

}  // namespace tavlo
