// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view window's entry in the workspace: whether it is open, and where it
// stood when it closed.

#include "state/startup.h"

namespace tavlo {

struct Tavlo;

// Logs "Showing <window> Window" and marks the window open.
void MarkViewWindowShown(Tavlo& tavlo, ViewWindow window);

// Keeps the window's place and marks it closed.
void KeepViewWindowPlace(Tavlo& tavlo, ViewWindow window, WindowPosition position);

}  // namespace tavlo
