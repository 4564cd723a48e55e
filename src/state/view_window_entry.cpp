// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/view_window_entry.h"

#include <string>

#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

// Holds references into one window's fields of WindowState, so writes through an Entry land in the
// state directly; it must not outlive that WindowState.
struct Entry {
    const char* logLine;
    bool& open;
    float& left;
    float& top;
};

// Notation, and any value outside the listed cases, falls through to the notation entry after the
// switch, so every call returns an entry.
Entry EntryOf(WindowState& w, ViewWindow window) {
    switch (window) {
        case ViewWindow::Fingerboard:
            return {"Showing Fingerboard Window", w.FingerboardWindowOpen, w.FingerboardLeft,
                    w.FingerboardTop};
        case ViewWindow::Diagram:
            return {"Showing Chord Diagram Window", w.DiagramWindowOpen, w.DiagramLeft,
                    w.DiagramTop};
        case ViewWindow::Keyboard:
            return {"Showing Keyboard Window", w.KeyboardWindowOpen, w.KeyboardLeft, w.KeyboardTop};
        case ViewWindow::Notation:
            break;
    }
    return {"Showing Notation Window", w.NotationWindowOpen, w.NotationLeft, w.NotationTop};
}

}  // namespace

void MarkViewWindowShown(Tavlo& tavlo, ViewWindow window) {
    Entry entry = EntryOf(tavlo.windows, window);
    WriteLog(tavlo, entry.logLine);
    // The window is marked open after the log line is written.
    entry.open = true;
}

// Unlike MarkViewWindowShown, this writes no log line.
void KeepViewWindowPlace(Tavlo& tavlo, ViewWindow window, WindowPosition position) {
    Entry entry = EntryOf(tavlo.windows, window);
    entry.left = position.left;
    entry.top = position.top;
    entry.open = false;
}

}  // namespace tavlo
