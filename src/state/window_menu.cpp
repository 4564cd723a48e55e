// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/window_menu.h"

#include "state/tavlo.h"

namespace tavlo {

// The busy pointer stays on until ShowViewWindow returns.
void ShowViewWindowFromMenu(Tavlo& tavlo, Shell& shell, ViewWindow window) {
    tavlo.views->SetBusyPointer(true);
    shell.ShowViewWindow(window);
    tavlo.views->SetBusyPointer(false);
}

// All four windows open under one busy pointer rather than one per window, and in the fixed order
// listed.
void ShowAllViewWindows(Tavlo& tavlo, Shell& shell) {
    tavlo.views->SetBusyPointer(true);
    for (ViewWindow window : {ViewWindow::Fingerboard, ViewWindow::Diagram, ViewWindow::Keyboard,
                              ViewWindow::Notation}) {
        shell.ShowViewWindow(window);
    }
    tavlo.views->SetBusyPointer(false);
}

// This works like ShowViewWindowFromMenu, but for the Voicings window.
void ShowVoicingsWindowFromMenu(Tavlo& tavlo, Shell& shell) {
    tavlo.views->SetBusyPointer(true);
    shell.ShowVoicingsWindow();
    tavlo.views->SetBusyPointer(false);
}

}  // namespace tavlo
