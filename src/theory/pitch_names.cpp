// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/pitch_names.h"

#include <array>

namespace tavlo {

namespace {

// Pitch class 0..11 -> name; single pitches use naturals and sharps only.
constexpr std::array<const char*, 12> kScaleLookupTable = {"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

std::string LookupNoteName(int pitch) {
    if (pitch < 0) return "!";
    return kScaleLookupTable[static_cast<std::size_t>(pitch % 12)];
}

}  // namespace tavlo
