// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many fingers a grip needs. One finger per fretted string, except that
// one barre may lie across neighbouring strings: at its fret it holds every
// string of a run that is fretted at that fret or higher (a muted or open
// string, or a lower fret, ends the run, since the barre would press or deaden
// it), and saves all but one finger on the strings of the run exactly at its
// fret. Worked case: x35553 fretted 3 5 5 5 3; a barre at fret 5 over the
// three middle strings saves two fingers (3 in all), one at fret 3 over all
// five saves one (4 in all).

#include <span>

namespace tavlo {

inline constexpr int kMaxFingers = 4;

struct FingerCount {
    int fingers = 0;          // with the best barre anywhere
    int fingersLowBarre = 0;  // with a barre at the lowest fretted fret, or none
};

// frets: one per string, -1 muted, 0 open, above 0 fretted (counted from the
// capo or nut, whichever stops the open strings).
FingerCount CountFingers(std::span<const int> frets);

}  // namespace tavlo
