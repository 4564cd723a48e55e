// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/window_menu.h"

#include <gtest/gtest.h>

#include "../startup/fake_shell.h"
#include "staff_keyboard_fixture.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

class WindowMenuTest : public StaffKeyboardTest {
  protected:
    // Collects, in order, the names of the shell calls the menu makes.
    RecordingShell shell;
};

// Each menu entry wraps its own show in a busy/normal pointer pair, so two entries give two pairs.
TEST_F(WindowMenuTest, OneEntryShowsItsWindowUnderTheBusyPointer) {
    ShowViewWindowFromMenu(tavlo, shell, ViewWindow::Keyboard);
    ShowViewWindowFromMenu(tavlo, shell, ViewWindow::Notation);
    EXPECT_EQ(shell.calls, (CallList{"ShowKeyboard", "ShowNotation"}));
    EXPECT_EQ(Calls(), (CallList{"BusyPointer", "NormalPointer", "BusyPointer", "NormalPointer"}));
}

// Showing all four windows takes a single busy/normal pair around all four shows, not one pair per
// window.
TEST_F(WindowMenuTest, ShowAllShowsTheFourInOrder) {
    ShowAllViewWindows(tavlo, shell);
    EXPECT_EQ(shell.calls,
              (CallList{"ShowFingerboard", "ShowDiagram", "ShowKeyboard", "ShowNotation"}));
    EXPECT_EQ(Calls(), (CallList{"BusyPointer", "NormalPointer"}));
}

}  // namespace
}  // namespace tavlo::test
