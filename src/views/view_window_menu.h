#pragma once
// The main window's Window menu: a view window is shown without waiting,
// under the busy pointer.

#include "core/startup.h"

namespace tavlo {

struct Tavlo;

// Loads the window when it is closed, else brings it to the front.
void ShowViewWindowFromMenu(Tavlo& tavlo, Shell& shell, ViewWindow window);

}  // namespace tavlo
