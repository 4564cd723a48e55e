// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each label of the fingerboard shows: the fingered notes as discs, the
// template's notes that each string can reach, the keyboard's pitch and the
// "X" of a muted string. The window keeps the grid; a refresh changes only
// the labels it is asked to, the others keep what they showed.

#include <array>
#include <string>

#include "views/fingerboard_geometry.h"

namespace tavlo {

struct Tavlo;

// Label text colours: black 0,0,0; white 255,255,255; green 0,192,0;
// red 255,0,0; light grey 192,192,192.
enum class LabelInk { Black, White, Green, Red, LightGrey };
// A fingered note sits on a black disc; the keyboard's pitch on red.
enum class LabelFill { None, Black, Red };

struct FingerboardLabel {
    std::string text;
    LabelInk ink = LabelInk::LightGrey;
    LabelFill fill = LabelFill::None;

    bool operator==(const FingerboardLabel&) const = default;
};

using FingerboardRow = std::array<FingerboardLabel, kFingerboardFrets>;
using FingerboardLabelGrid = std::array<FingerboardRow, kFingerboardStrings>;

// The frets that have labels on the current instrument: 0..this value.
int LabelledFretCount(const Tavlo& tavlo);

// Refreshes the labels of string w, or of every string when w is -1. The
// fingered note and the "X" of every string are refreshed whatever w is.
void UpdateFingeringLabels(const Tavlo& tavlo, int w, FingerboardLabelGrid& grid);

}  // namespace tavlo
