#include "state/keyboard_window.h"

#include "state/log.h"
#include "state/tavlo.h"
#include "views/keyboard_layout.h"

namespace tavlo {

void OnKeyboardWindowLoaded(Tavlo& tavlo) {
    WriteLog(tavlo, "Showing Keyboard Window");
    tavlo.windows.KeyboardWindowOpen = true;
    tavlo.views->UpdateKeyboardFingering();
}

void OnKeyboardWindowUnloaded(Tavlo& tavlo, WindowPosition position) {
    tavlo.windows.KeyboardLeft = position.left;
    tavlo.windows.KeyboardTop = position.top;
    tavlo.windows.KeyboardWindowOpen = false;
    tavlo.SelectedKeyboardKey = -1;
    tavlo.views->UpdateFingerboard();
}

void OnKeyboardKeyClicked(Tavlo& tavlo, int key) {
    if (key < 0 || key >= kKeyboardKeys) return;
    tavlo.SelectedKeyboardKey = tavlo.SelectedKeyboardKey == key ? -1 : key;
    tavlo.views->UpdateKeyboard();
    tavlo.views->UpdateFingerboard();
}

}  // namespace tavlo
