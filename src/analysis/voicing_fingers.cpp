// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_fingers.h"

#include <algorithm>
#include <cstddef>

namespace tavlo {

namespace {

// Fingers a barre at `fret` saves on its best run of strings.
int BarreSaving(std::span<const int> frets, int fret) {
    int best = 0;
    int atFret = 0;
    for (int f : frets) {
        if (f >= fret) {
            atFret += f == fret ? 1 : 0;
            best = std::max(best, atFret - 1);
        } else {
            atFret = 0;
        }
    }
    return best;
}

}  // namespace

FingerCount CountFingers(std::span<const int> frets) {
    int fretted = 0;
    int lowest = 0;
    for (int f : frets) {
        if (f <= 0) continue;
        ++fretted;
        lowest = lowest == 0 ? f : std::min(lowest, f);
    }
    if (fretted == 0) return {0, 0};
    const int lowSaving = BarreSaving(frets, lowest);
    int saving = lowSaving;
    for (std::size_t s = 0; s < frets.size(); ++s) {
        const int f = frets[s];
        // A barre only helps at a fret that two strings share; each fret is
        // tried at its first string.
        if (f <= lowest || std::find(frets.begin(), frets.begin() + static_cast<long>(s), f) !=
                               frets.begin() + static_cast<long>(s)) {
            continue;
        }
        saving = std::max(saving, BarreSaving(frets, f));
    }
    return {fretted - saving, fretted - lowSaving};
}

}  // namespace tavlo
