// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/current_neck.h"

#include <cstddef>

#include "state/current_strings.h"

namespace tavlo {

// Only the first CurrentStringCount open pitches are copied. Without a valid instrument or tuning
// the neck has no strings, though the fret count can still be nonzero.
VoicingNeck CurrentVoicingNeck(const Tavlo& tavlo) {
    VoicingNeck neck;
    const int strings = CurrentStringCount(tavlo);
    for (int s = 0; s < strings; ++s) {
        neck.openPitches.push_back(tavlo.fingering.OpenPitch[static_cast<std::size_t>(s)]);
    }
    neck.fretCount = CurrentFretCount(tavlo);
    neck.capo = tavlo.instruments.CurrentCapo;
    return neck;
}

}  // namespace tavlo
