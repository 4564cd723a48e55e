// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/chord_voicing.h"

#include <cstddef>

namespace tavlo {

namespace {
constexpr int kOctave = 12;
}

IntervalSlots VoiceIntervalsUpward(const IntervalSlots& intervals) {
    IntervalSlots voiced{};
    voiced[0] = intervals[0];
    for (std::size_t k = 1; k < voiced.size(); ++k) {
        if (intervals[k] <= 0) {
            voiced[k] = -1;
            continue;
        }
        // The step from the slot before, raised into the next octave when it
        // falls; C++'s % truncates like the rule asks.
        const int step = intervals[k] - intervals[k - 1];
        voiced[k] = voiced[k - 1] + (step + kOctave) % kOctave + (step > 11 ? kOctave : 0);
    }
    return voiced;
}

std::vector<int> IntervalChordKeys(const IntervalSlots& voiced, int root, int baseNote) {
    std::vector<int> keys;
    for (int v : voiced) {
        if (v >= 0) keys.push_back(v + root + kOctave + baseNote);
    }
    return keys;
}

std::vector<int> FingeredChordKeys(const int* frets, const int* openPitches, int stringCount,
                                   int baseNote) {
    std::vector<int> keys;
    for (int s = 0; s < stringCount; ++s) {
        if (frets[s] >= 0) keys.push_back(frets[s] + openPitches[s] + baseNote);
    }
    return keys;
}

}  // namespace tavlo
