// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_rank.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "analysis/voicing_finder.h"
#include "analysis/voicing_traits.h"

namespace tavlo {

namespace {

// Weights in tenths of a point. A bass other than the root changes what the
// chord is heard as, so it weighs most; on a re-entrant tuning (the
// ukulele's) the lowest pitch is not heard as a bass, and it weighs nothing. The weights were set
// by measuring the ranking on the tables of real grips in tests/data (the VoicingMeasurement tests
// print the shares): change one, and measure again.
constexpr int kBassOther = 70;
constexpr int kBassFifth = 25;
// Under a seventh chord the fifth in the bass is heard as a chord of its own
// (300310 for C13 sounds as a G chord), nearly as far from it as any other.
constexpr int kBassFifthOfSeventh = 55;
constexpr int kLeftOutTone = 15;
constexpr int kRub = 30;
// The one term below zero: the open chords are the grips every player knows,
// and they ring.
constexpr int kOpenShape = -20;
constexpr int kInnerMute = 20;
constexpr int kOuterMute = 6;
constexpr int kThreeStrings = 15;
constexpr int kFullSounding = 4;  // strings: fewer sound thin on a six-string neck
constexpr int kHighPosition = 40;
constexpr int kHighPositionFret = 12;
constexpr int kOpenWithHigh = 30;
constexpr int kOpenWithHighFret = 5;
constexpr int kFullStretch = 10;
constexpr int kFullStretchFrets = 3;  // lowest to highest fretted: four frets in all
constexpr int kBarreAbove = 10;
constexpr int kBrokenBarre = 20;
constexpr int kPerFret = 1;    // position
constexpr int kPerSpan = 2;    // frets from lowest to highest fretted
constexpr int kPerFinger = 4;  // a barre is one finger
constexpr int kVarietyPenalty = 15;
constexpr int kFewStrings = 4;
constexpr int kPowerChordTones = 2;

struct Shape {
    int lowest = 0;   // lowest fretted fret, 0 when none
    int highest = 0;  // highest fretted fret, 0 when none
    int opens = 0;
    int innerMutes = 0;
    int outerMutes = 0;
    int fretted = 0;
    bool brokenBarre = false;  // an open string between two notes at the lowest fret
};

// An open string between two notes at the lowest fret: where the grip has
// more notes than fingers, the index finger would have to lie across that
// fret, and the open string keeps it from doing so (103211 for F).
bool HasBrokenBarre(std::span<const int> frets, int lowest) {
    bool lowSeen = false;
    bool openSince = false;
    for (int f : frets) {
        if (f == lowest && lowest > 0) {
            if (lowSeen && openSince) return true;
            lowSeen = true;
            openSince = false;
        } else if (f == 0) {
            openSince = lowSeen;
        }
    }
    return false;
}

Shape ReadShape(std::span<const int> frets) {
    Shape shape;
    int first = -1, last = -1;
    for (std::size_t s = 0; s < frets.size(); ++s) {
        const int f = frets[s];
        if (f < 0) continue;
        if (first < 0) first = static_cast<int>(s);
        last = static_cast<int>(s);
        if (f == 0) ++shape.opens;
        if (f > 0) ++shape.fretted;
        if (f > 0) shape.lowest = shape.lowest == 0 ? f : std::min(shape.lowest, f);
        shape.highest = std::max(shape.highest, f);
    }
    const int total = static_cast<int>(frets.size());
    for (int s = 0; s < total; ++s) {
        if (frets[static_cast<std::size_t>(s)] >= 0) continue;
        if (s > first && s < last) {
            ++shape.innerMutes;
        } else {
            ++shape.outerMutes;
        }
    }
    shape.brokenBarre = HasBrokenBarre(frets, shape.lowest);
    return shape;
}

int BassCost(BassTone bass, bool seventhChord) {
    if (bass == BassTone::Other) return kBassOther;
    if (bass == BassTone::Fifth) return seventhChord ? kBassFifthOfSeventh : kBassFifth;
    return 0;
}

int DifferingStrings(const Voicing& a, const Voicing& b) {
    int count = 0;
    for (std::size_t s = 0; s < a.frets.size(); ++s) count += a.frets[s] != b.frets[s] ? 1 : 0;
    return count;
}

bool TooClose(const Voicing& candidate, const Voicing& listed) {
    return std::abs(candidate.lowestFret - listed.lowestFret) <= 1 ||
           DifferingStrings(candidate, listed) == 1;
}

bool CheaperFirst(const Voicing& a, const Voicing& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.lowestFret != b.lowestFret) return a.lowestFret < b.lowestFret;
    // The last tie reads every string, from the lowest: a string that
    // sounds before one that is muted, a higher fret before a lower, so a
    // fuller grip comes first and the order never depends on the sort.
    return b.frets < a.frets;
}

}  // namespace

VoicingCost CostOfGrip(const GripFacts& grip) {
    const Shape shape = ReadShape(grip.frets);
    const int strings = static_cast<int>(grip.frets.size());
    const bool shell = strings > kFewStrings && IsShell(grip);
    // A shell mutes the string under its root's finger on purpose, and its
    // three notes are the chord; a power chord is meant to be thin.
    const int damped = shell ? MutedAboveBass(grip.frets) : 0;
    const bool thin = strings > kFewStrings && !shell && grip.chordTones > kPowerChordTones &&
                      shape.opens + shape.fretted < kFullSounding;
    VoicingCost cost;
    cost.bass = BassCost(grip.bass, grip.seventhChord);
    cost.leftOut = kLeftOutTone * grip.leftOut;
    cost.rub = HasRub(grip) ? kRub : 0;
    cost.openShape = IsOpenShape(grip) ? kOpenShape : 0;
    cost.innerMutes = kInnerMute * (shape.innerMutes - damped);
    cost.fewerStrings = kOuterMute * shape.outerMutes + (thin ? kThreeStrings : 0);
    cost.highPosition = shape.lowest >= kHighPositionFret ? kHighPosition : 0;
    cost.openWithHigh = shape.opens > 0 && shape.highest >= kOpenWithHighFret ? kOpenWithHigh : 0;
    const int stretch = shape.lowest == 0 ? 0 : shape.highest - shape.lowest;
    cost.fullStretch = stretch >= kFullStretchFrets ? kFullStretch : 0;
    cost.barreAbove = grip.fingers.fingersLowBarre > kMaxFingers ? kBarreAbove : 0;
    cost.brokenBarre = shape.brokenBarre && shape.fretted > kMaxFingers ? kBrokenBarre : 0;
    cost.tieBreak =
        kPerFret * shape.lowest + kPerSpan * stretch + kPerFinger * grip.fingers.fingers;
    return cost;
}

void RankVoicings(std::vector<Voicing>& voicings) {
    std::sort(voicings.begin(), voicings.end(), CheaperFirst);
    const std::size_t picks = std::min<std::size_t>(kVarietyCount, voicings.size());
    for (std::size_t listed = 0; listed < picks; ++listed) {
        // The cheapest after the penalty; costs only grow down the sorted
        // list, so the search stops once the plain cost alone is too dear.
        std::size_t best = listed;
        std::optional<int> bestCost;
        for (std::size_t i = listed; i < voicings.size(); ++i) {
            if (bestCost && voicings[i].cost >= *bestCost) break;
            int cost = voicings[i].cost;
            for (std::size_t j = 0; j < listed; ++j) {
                if (TooClose(voicings[i], voicings[j])) {
                    cost += kVarietyPenalty;
                    break;
                }
            }
            if (!bestCost || cost < *bestCost) {
                best = i;
                bestCost = cost;
            }
        }
        std::rotate(voicings.begin() + static_cast<long>(listed),
                    voicings.begin() + static_cast<long>(best),
                    voicings.begin() + static_cast<long>(best) + 1);
    }
}

}  // namespace tavlo
