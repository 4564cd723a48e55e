// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard window's load, unload and key clicks as core handlers.

#include "state/startup.h"

namespace tavlo {

struct Tavlo;

// Logs the showing line, marks the window open and writes the fingered notes
// on the keys. The widget has moved itself to KeyboardLeft, KeyboardTop.
void OnKeyboardWindowLoaded(Tavlo& tavlo);

// Keeps the window's place, marks it closed and drops the selected key, so
// the fingerboard's red marks go with the window.
void OnKeyboardWindowUnloaded(Tavlo& tavlo, WindowPosition position);

// A click on a key selects that exact pitch, a second click clears it; the
// fingerboard then marks (or unmarks) every place where the pitch sounds.
void OnKeyboardKeyClicked(Tavlo& tavlo, int key);

}  // namespace tavlo
