// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which grips are offered: a penalty made of a few terms, each
// for something that makes players reach for a grip less often, and a
// variety rule for the first ten, so that the top of the list shows the chord
// across the neck rather than ten near-copies of one shape.

#include <span>
#include <vector>

#include "analysis/voicing_grip_facts.h"

namespace tavlo {

struct Voicing;

// Each term in tenths of a point; the grip with the smallest total comes first.
struct VoicingCost {
    int bass = 0;          // lowest note not the root (the fifth of a triad costs less)
    int leftOut = 0;       // chord tones left out
    int rub = 0;           // an open string a semitone from a fretted note
    int openShape = 0;     // below zero: a familiar open shape
    int innerMutes = 0;    // muted strings between sounding strings: hard to damp
    int fewerStrings = 0;  // muted strings at the edges, three strings: a thinner sound
    int highPosition = 0;  // fret 12 and up
    int openWithHigh = 0;  // open strings under a hand high on the neck
    int fullStretch = 0;   // the lowest and highest fretted notes four frets apart
    int barreAbove = 0;    // playable only with a barre above the lowest fret
    int brokenBarre = 0;   // an open string between two notes at the lowest fret
    int tieBreak = 0;      // position, span and fingers

    int Total() const {
        return bass + leftOut + rub + openShape + innerMutes + fewerStrings + highPosition +
               openWithHigh + fullStretch + barreAbove + brokenBarre + tieBreak;
    }
};

VoicingCost CostOfGrip(const GripFacts& grip);

// Sorts by cost, then picks the first ten for variety: a grip whose lowest
// fretted fret lies within one fret of a grip already listed, or that differs
// from one on a single string, has its cost raised while the ten are picked,
// so it moves down unless it is much better than the rest. The rest follow
// in cost order.
void RankVoicings(std::vector<Voicing>& voicings);

inline constexpr int kVarietyCount = 10;

}  // namespace tavlo
