// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notation window's load, unload and octave buttons as core handlers,
// and the staff drawing of the current fingering.

#include "state/startup.h"
#include "views/staff_layout.h"

namespace tavlo {

struct Tavlo;

// Logs the showing line, marks the window open and asks for the staff, which
// the window paints when it first shows. The widget has moved itself to
// NotationLeft, NotationTop.
void OnNotationWindowLoaded(Tavlo& tavlo);

// Keeps the window's place and marks it closed.
void OnNotationWindowUnloaded(Tavlo& tavlo, WindowPosition position);

// ">>" and "<<": the written notes move an octave, at most one either way.
void OnOctaveUpClicked(Tavlo& tavlo);
void OnOctaveDownClicked(Tavlo& tavlo);

// The staff for the played strings, titled with the selected chord's name;
// each played string's staff position is kept in Fingering.StaffStep.
StaffDrawing DrawNotation(Tavlo& tavlo);

}  // namespace tavlo
