// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every playable grip of a chord on a fretted neck, in the order players
// reach for them. A grip leaves each string muted, open or fretted at a fret
// whose note belongs to the chord; it sounds at least three strings (every
// string on an instrument of four or fewer), keeps its fretted notes within
// the span, has a fingering a hand can hold (see FingerGrip), and sounds
// every chord tone except those a player may leave out (see
// TonesThatMayBeLeftOut).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "analysis/voicing_hand.h"
#include "library/instrument.h"

namespace tavlo {

inline constexpr int kMinVoicingSpan = 3;
inline constexpr int kMaxVoicingSpan = 6;
inline constexpr int kDefaultVoicingSpan = 4;

struct VoicingNeck {
    std::vector<int> openPitches;  // semitone number of each open string, lowest string first
    int fretCount = 0;             // highest fret, counted from the nut
    int capo = 0;                  // frets below it cannot be played; open strings sound at it

    bool operator==(const VoicingNeck&) const = default;
};

struct Voicing {
    std::array<int, kMaxStrings> frets{};  // from the nut, -1 muted; unused strings -1
    int stringCount = 0;
    int fingers = 0;          // fewest fingers with one barre
    HandFingering fingering;  // the hand that holds it
    int span = 0;          // frets from the lowest to the highest fretted, both counted; 0 if none
    int lowestFret = 0;    // lowest fretted fret from the nut; the capo's fret when none
    unsigned missing = 0;  // bit i set: the chord's tone i is left out
    int cost = 0;          // ranking penalty, lower first

    bool operator==(const Voicing&) const = default;
};

// Bit i set: tone i of the chord may be left out. The perfect fifth (unless
// the bass must sound it); a plain ninth beside an eleventh or thirteenth; a
// plain eleventh beside a thirteenth; the root when the chord has more notes
// than the neck has strings. Altered fifths and ninths always sound, and a
// two-note chord keeps both notes, or a power chord could shrink to its root.
unsigned TonesThatMayBeLeftOut(const VoicingChord& chord, int stringCount);

// All grips, ranked. `span` is the widest reach in frets, kMinVoicingSpan to
// kMaxVoicingSpan (clamped). A neck without strings gives none.
std::vector<Voicing> FindVoicings(const VoicingNeck& neck, const VoicingChord& chord,
                                  int span = kDefaultVoicingSpan, const HandOptions& hand = {});

// "x32010" as players write it; where a fret above 9 occurs, the frets stand
// apart: "x 10 12 12 12 x".
std::string VoicingFretsText(const Voicing& voicing);

// The interval names of the tones a grip leaves out, in the chord's order.
std::vector<std::string> MissingToneNames(const Voicing& voicing, const VoicingChord& chord);

}  // namespace tavlo
