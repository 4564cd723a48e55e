// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/open_strings.h"

#include <algorithm>
#include <cstddef>

#include "library/registers.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kOctave = 12;
// G3: the lowest open string an instrument may have and still be written
// at pitch on the treble staff (the mandolin's G string).
constexpr int kLowestAtPitchKey = 55;

int FloorOctave(int pitch) {
    return pitch >= 0 ? pitch / kOctave : -((-pitch + kOctave - 1) / kOctave);
}

}  // namespace

OpenStrings ComputeOpenStrings(const Tuning& tuning, int stringCount) {
    OpenStrings open;
    auto& pitch = open.pitch;
    const auto& notes = tuning.Notes;
    // Each string sounds the nearest pitch of its class at or above the string
    // below it: E A D G B E (4 9 2 7 11 4) gives 4 9 14 19 23 28.
    pitch[0] = notes[0];
    for (std::size_t s = 1; s < static_cast<std::size_t>(kMaxStrings); ++s) {
        const int step = ((notes[s] - notes[s - 1]) % kOctave + kOctave) % kOctave;
        pitch[s] = pitch[s - 1] + step;
    }
    // A re-entrant string sounds above what the rule gives: the ukulele's G C
    // E A gives 7 12 16 21, and its marked G sounds 19, between the E and the A.
    const int strings = std::clamp(stringCount, 0, kMaxStrings);
    for (std::size_t s = 0; s < static_cast<std::size_t>(strings); ++s) {
        pitch[s] += kOctave * tuning.Octaves[s];
    }
    if (tuning.Register) {
        const int ruleOctave = kRuleOctave + FloorOctave(pitch[0]);
        open.registerShift = kOctave * (*tuning.Register - ruleOctave);
    }
    if (strings > 0) {
        const int lowest = *std::min_element(pitch.begin(), pitch.begin() + strings);
        open.writtenOctaveUp = kRuleBaseKey + lowest + open.registerShift < kLowestAtPitchKey;
    }
    return open;
}

std::string OpenStringNames(const Tuning& tuning, int stringCount) {
    const OpenStrings open = ComputeOpenStrings(tuning, stringCount);
    std::string text;
    for (int s = 0; s < std::clamp(stringCount, 0, kMaxStrings); ++s) {
        const int key = kRuleBaseKey + open.pitch[static_cast<std::size_t>(s)] + open.registerShift;
        if (!text.empty()) text += ' ';
        text += LookupNoteName(key % kOctave) + std::to_string(key / kOctave - 1);
    }
    return text;
}

}  // namespace tavlo
