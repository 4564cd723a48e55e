// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a tuning's open strings sound: the rising rule, the octave marks and
// the register together.

#include <array>
#include <string>

#include "library/instrument.h"

namespace tavlo {

struct OpenStrings {
    // Pitch numbers as every view counts them: 0 is C2, the rising rule's
    // first octave, before the register moves the tuning.
    std::array<int, 7> pitch{};
    // Semitones, whole octaves, that the strings sound above their pitch
    // numbers: what the sound and the staff add.
    int registerShift = 0;
    // Written an octave above sounding, as guitar music is: an instrument
    // whose lowest string sounds below G3 would live under the treble staff.
    bool writtenOctaveUp = true;
};

OpenStrings ComputeOpenStrings(const Tuning& tuning, int stringCount);

// The MIDI key of pitch number 0 before a register moves it.
inline constexpr int kRuleBaseKey = 36;

// The open strings in scientific pitch, lowest string first: "G4 C4 E4 A4".
std::string OpenStringNames(const Tuning& tuning, int stringCount);

}  // namespace tavlo
