// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's Window menu: each entry shows its view window, "Show All"
// shows the four of them, under the busy pointer.

#include "state/startup.h"

namespace tavlo {

struct Tavlo;

// Loads the window when it is closed, else brings it to the front.
void ShowViewWindowFromMenu(Tavlo& tavlo, Shell& shell, ViewWindow window);

// The fingerboard, chord diagram, keyboard and notation windows, in that order.
void ShowAllViewWindows(Tavlo& tavlo, Shell& shell);

// The Voicings window: loads it when it is closed, else brings it to the front.
void ShowVoicingsWindowFromMenu(Tavlo& tavlo, Shell& shell);

}  // namespace tavlo
