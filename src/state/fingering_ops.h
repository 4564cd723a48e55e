// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every way the fingering changes, each ending in the scan and the redraw of
// the views in its fixed order.

namespace tavlo {

struct Tavlo;

enum class MouseButton { Left, Right, Middle };

// A mouse button pressed on the label of string s at fret f.
void FingerString(Tavlo& tavlo, int s, int f, MouseButton button);
void MuffleAllStrings(Tavlo& tavlo);
void OpenAllStrings(Tavlo& tavlo);
void ChordUp(Tavlo& tavlo);
void ChordDown(Tavlo& tavlo);
// Applies the capo rule to the fingering and sets CurrentCapo; the caller
// scans and redraws.
void ChangeCapo(Tavlo& tavlo, int capo);
void RefreshAfterFingeringChange(Tavlo& tavlo);

}  // namespace tavlo
