// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which MIDI keys a chord sounds: plain values in, key numbers out.

#include <array>
#include <vector>

namespace tavlo {

inline constexpr int kIntervalSlots = 6;
using IntervalSlots = std::array<int, kIntervalSlots>;  // -1 marks an empty slot

// Stacks the intervals of a chord type upward from the first one, so that a
// step down in the list is sounded an octave higher instead. Intervals in
// rising order stay as they are: 0 4 7 10 voices 0 4 7 10. A later slot of 0
// or less is not sounded (-1). A step of more than an octave keeps its extra
// octave: 0 16 voices 0 16.
IntervalSlots VoiceIntervalsUpward(const IntervalSlots& intervals);

// Key numbers of a voiced chord built on the semitone number `root`: an
// interval of 0 sounds one octave above the root's own key.
std::vector<int> IntervalChordKeys(const IntervalSlots& voiced, int root, int baseNote);

// Key numbers of the fingered strings from the lowest string up; a string
// with a negative fret is not played. Frets count from the nut, so a capo
// needs no extra term.
std::vector<int> FingeredChordKeys(const int* frets, const int* openPitches, int stringCount,
                                   int baseNote);

}  // namespace tavlo
