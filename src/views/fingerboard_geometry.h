// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything on the fingerboard window lies, in twips: the label of
// each string and fret, the position dots, the capo bar, the fret wires and
// the strings of the drawn neck.

#include <array>
#include <optional>
#include <string>

#include "views/twips_area.h"

namespace tavlo {

inline constexpr int kFingerboardStrings = 6;
inline constexpr int kFingerboardFrets = 18;  // labels for frets 0..17
inline constexpr double kFingerboardWidth = 9375;
inline constexpr double kFingerboardHeight = 2655;
// The drawn neck is wider than the window; its right end is cut off.
inline constexpr double kNeckWidth = 9750;
inline constexpr double kNeckHeight = 2550;

// The label of string s (0 = lowest, bottom row) at fret f (0..17).
TwipsArea StringLabelArea(int s, int f);

// The position dot of fret f (1..17), halfway across the strings in use.
TwipsArea FretDotArea(int f, int stringCount);

// x of fret wire k: 0 is the nut, 1..17 the wires at the upper end of each
// fret's space. The neck always carries 17 evenly spaced wires.
double FretWireX(int k);

// y of the line of string s, through the middle of its label row.
double StringLineY(int s);

// The wood of the neck for the strings in use: the rows above them stay empty.
TwipsArea NeckWoodArea(int stringCount);

// The capo bar across the strings in use, over the wire at the upper end of
// the capo fret's space; nothing without a capo.
std::optional<TwipsArea> CapoArea(int capo, int stringCount);

// An area of the window seen in a mirror, for a left-handed player: the nut
// on the right and the frets counting to the left. Areas of a right-handed
// window come back as they are.
TwipsArea MirroredForHand(const TwipsArea& area, bool leftHanded);

// "Fingerboard: Guitar, tuned E A D G B E , capo  2"
std::string FingerboardCaption(const std::string& instrument,
                               const std::array<std::string, 6>& tuningNames, int stringCount,
                               int capo);

}  // namespace tavlo
