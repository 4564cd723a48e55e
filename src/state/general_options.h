// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The General Options dialog's one choice: how note names are written.

namespace tavlo {

struct Tavlo;

// "Sharps" (true) or "Flats" (false). Takes effect at once: the scale table is
// rebuilt, the chord is named again and the views that spell notes redraw.
// Writes no "Setting" line of its own, and leaves the chord window's
// "Enharmonic equivalents" box as it is.
void OnNotesPresentationChosen(Tavlo& tavlo, bool sharps);

// Opening the dialog selects the current choice, which counts as choosing it.
void OnGeneralOptionsOpened(Tavlo& tavlo);

}  // namespace tavlo
