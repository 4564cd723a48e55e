/*
 * Shows a view window from the menu with the busy pointer set around the show call.
 */
#include "views/view_window_menu.h"

#include "core/tavlo.h"

namespace tavlo {

void ShowViewWindowFromMenu(Tavlo& tavlo, Shell& shell, ViewWindow window) {
    tavlo.views->SetBusyPointer(true);
    shell.ShowViewWindow(window);
    tavlo.views->SetBusyPointer(false);
}

}  // namespace tavlo
