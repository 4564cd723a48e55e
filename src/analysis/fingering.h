// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "theory/note_text.h"

namespace tavlo {

// The player's left hand: one slot per string, 0 = the first and lowest string.
struct Fingering {
    std::array<int, 7> Fret{-1, -1, -1, -1, -1, -1, -1};  // -1 = not played
    std::array<int, 7> PitchClass{};
    std::array<NoteText, 7> NoteName{};
    std::array<int, 7> StaffStep{};
    std::array<bool, 7> InTemplate{};
    std::array<int, 7> OpenPitch{};
    // The tuning's register: semitones the strings sound above OpenPitch,
    // and whether their music is written an octave above that (see
    // library/open_strings.h).
    int RegisterShift = 0;
    bool WrittenOctaveUp = true;
};

}  // namespace tavlo
