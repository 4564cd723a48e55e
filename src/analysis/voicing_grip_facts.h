// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the ranking knows of one grip: where each string is stopped, what it
// sounds and what that note is in the chord.

#include <span>

#include "analysis/voicing_fingers.h"

namespace tavlo {

// Unheard: on a re-entrant tuning (the ukulele's high G) the lowest pitch
// falls on whichever string happens to sound it, and no one hears it as a
// bass.
enum class BassTone { Root, Fifth, Other, Asked, Unheard };

// What a sounding note is in the chord, as far as the ranking asks: a sixth
// counts as the seventh of a sixth chord, a fourth as the third of a
// suspended one.
enum class ToneRole : unsigned char { Root, Third, Fifth, Seventh, Other };

// One entry per string, lowest string first. Frets are counted from the capo
// (or nut): -1 muted, 0 open. Pitches and roles are read only where a string
// sounds; pitches are semitones from any fixed note, so only the distances
// between strings matter, never an octave.
struct GripFacts {
    std::span<const int> frets;
    std::span<const int> pitches;
    std::span<const ToneRole> roles;
    BassTone bass = BassTone::Root;
    int chordTones = 3;         // tones of the chord, the root counted
    bool seventhChord = false;  // a third and a seventh (or sixth) beside the root
    int leftOut = 0;            // chord tones that do not sound and are missed
    FingerCount fingers;
};

}  // namespace tavlo
