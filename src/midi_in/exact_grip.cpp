// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/exact_grip.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "analysis/voicing_fingers.h"

namespace tavlo {

namespace {

// Weights of what makes a grip awkward, the first far above the rest: a
// grip whose lowest string does not sound the lowest pitch puts another
// note in the bass than the keys have.
constexpr int kCrossedStrings = 1000;
// Cost units: each finger beyond kMaxFingers adds 400, and each fret beyond the default span adds
// 60.
constexpr int kFingerOverFour = 400;
constexpr int kFretOverSpan = 60;
constexpr int kSpanFret = 4;
constexpr int kGapString = 3;
constexpr int kPositionFret = 1;

// State shared by the recursion: used marks pitches already placed, frets holds the grip built so
// far, and best keeps the cheapest complete grip. The comparison is strict, so the first grip
// found wins a tie.
struct Search {
    const VoicingNeck& neck;
    const std::vector<int>& pitches;
    std::vector<bool> used;
    std::array<int, kMaxStrings> frets{};
    int bestCost = std::numeric_limits<int>::max();
    std::optional<Voicing> best;
};

// A fret below the capo cannot be played; the capo's own fret counts as the open string.
bool Playable(const VoicingNeck& neck, int fret) {
    return fret >= neck.capo && fret <= neck.fretCount;
}

// Scores a complete grip and fills in v's fingers, span and lowest fret. A crossing is a sounding
// string lower in pitch than the sounding string before it. A gap is a muted string between the
// first and last sounding strings. Span counts only frets above the capo. With no capo, standard
// tuning and frets x 3 2 0 1 0, there are no crossings or gaps, span is 3 and the lowest fret is
// 1. That adds 3*4 + 1 = 13 before the finger and over-span terms.
int GripCost(const VoicingNeck& neck, const std::array<int, kMaxStrings>& frets, Voicing& v) {
    const int strings = static_cast<int>(neck.openPitches.size());
    std::vector<int> fromCapo;
    int crossed = 0, gaps = 0, lowest = std::numeric_limits<int>::max(), highest = 0;
    int lastPitch = std::numeric_limits<int>::min(), firstPlayed = -1, lastPlayed = -1;
    for (int s = 0; s < strings; ++s) {
        const int fret = frets[static_cast<std::size_t>(s)];
        // The finger count works in frets from the capo; a muted string stays -1.
        fromCapo.push_back(fret < 0 ? -1 : fret - neck.capo);
        if (fret < 0) continue;
        const int pitch = neck.openPitches[static_cast<std::size_t>(s)] + fret;
        if (pitch < lastPitch) ++crossed;
        lastPitch = pitch;
        if (firstPlayed < 0) firstPlayed = s;
        lastPlayed = s;
        if (fret > neck.capo) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    // With nothing played, firstPlayed is -1 and this loop does not run.
    for (int s = firstPlayed; s >= 0 && s < lastPlayed; ++s) {
        if (frets[static_cast<std::size_t>(s)] < 0) ++gaps;
    }
    v.fingers = CountFingers(std::span<const int>(fromCapo)).fingers;
    // With nothing fretted above the capo, span is 0 and the position is the capo itself.
    v.span = highest > 0 ? highest - lowest + 1 : 0;
    v.lowestFret = highest > 0 ? lowest : neck.capo;
    return crossed * kCrossedStrings + std::max(0, v.fingers - kMaxFingers) * kFingerOverFour +
           std::max(0, v.span - kDefaultVoicingSpan) * kFretOverSpan + v.span * kSpanFret +
           gaps * kGapString + (v.lowestFret - neck.capo) * kPositionFret;
}

// String by string: muted, or sounding one pitch not yet placed.
void Place(Search& search, std::size_t string, std::size_t placed) {
    const std::size_t strings = search.neck.openPitches.size();
    if (placed == search.pitches.size()) {
        Voicing v;
        v.frets.fill(-1);
        std::copy_n(search.frets.begin(), strings, v.frets.begin());
        v.stringCount = static_cast<int>(strings);
        v.cost = GripCost(search.neck, v.frets, v);
        if (v.cost < search.bestCost) {
            search.bestCost = v.cost;
            search.best = v;
        }
        return;
    }
    // Prunes when the strings are used up, or when fewer strings remain than pitches still to
    // place: two strings left with three pitches to go can never finish.
    if (string == strings || strings - string < search.pitches.size() - placed) return;
    // Muting the string is tried first.
    search.frets[string] = -1;
    Place(search, string + 1, placed);
    // Tries each unused pitch on this string. A pitch below the open string gives a negative fret,
    // which Playable rejects.
    for (std::size_t p = 0; p < search.pitches.size(); ++p) {
        const int fret = search.pitches[p] - search.neck.openPitches[string];
        if (search.used[p] || !Playable(search.neck, fret)) continue;
        search.used[p] = true;
        search.frets[string] = fret;
        Place(search, string + 1, placed + 1);
        search.used[p] = false;
    }
    // Resetting the string on the way back keeps it muted for the caller's next branch. A grip
    // completed before the last string copies these -1s as muted strings.
    search.frets[string] = -1;
}

}  // namespace

// Refuses an empty set, more pitches than strings, and more strings than a Voicing can hold. The
// search is exhaustive: each string is either muted or given any unused reachable pitch.
std::optional<Voicing> ExactGrip(const VoicingNeck& neck, const std::vector<int>& pitches) {
    if (pitches.empty() || pitches.size() > neck.openPitches.size() ||
        neck.openPitches.size() > kMaxStrings) {
        return std::nullopt;
    }
    Search search{neck,
                  pitches,
                  std::vector<bool>(pitches.size(), false),
                  {},
                  std::numeric_limits<int>::max(),
                  std::nullopt};
    // Every string starts muted, so the strings after the last placed pitch read as muted in a
    // grip.
    search.frets.fill(-1);
    Place(search, 0, 0);
    return search.best;
}

}  // namespace tavlo
