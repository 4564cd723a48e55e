// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/keyboard_window.h"

#include "state/tavlo.h"
#include "state/view_window_entry.h"
#include "views/keyboard_layout.h"

namespace tavlo {

// The window is marked shown before the redraw, so the redraw reaches the open window.
void OnKeyboardWindowLoaded(Tavlo& tavlo) {
    MarkViewWindowShown(tavlo, ViewWindow::Keyboard);
    tavlo.views->UpdateKeyboardFingering();
}

void OnKeyboardWindowUnloaded(Tavlo& tavlo, WindowPosition position) {
    KeepViewWindowPlace(tavlo, ViewWindow::Keyboard, position);
    // -1 means no key is selected; clearing it lets the fingerboard redraw drop the key's marks.
    tavlo.SelectedKeyboardKey = -1;
    tavlo.views->UpdateFingerboard();
}

void OnKeyboardKeyClicked(Tavlo& tavlo, int key) {
    // Keys outside 0..kKeyboardKeys-1 are ignored.
    if (key < 0 || key >= kKeyboardKeys) return;
    // The same key clicked twice toggles: key 40 is selected, then cleared to -1.
    tavlo.SelectedKeyboardKey = tavlo.SelectedKeyboardKey == key ? -1 : key;
    tavlo.views->UpdateKeyboard();
    tavlo.views->UpdateFingerboard();
}

}  // namespace tavlo
