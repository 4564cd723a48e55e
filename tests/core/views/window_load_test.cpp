// SPDX-License-Identifier: GPL-3.0-or-later
// What the four view windows share when they open and close: the open flag,
// the log line, the first drawing, and the place kept for the next run.
// What a window does beyond that is tested beside it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "state/diagram_window.h"
#include "state/fingerboard_window.h"
#include "state/keyboard_window.h"
#include "state/notation_window.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

using Calls = std::vector<std::string>;

// One row per view window: the functions that open and close it, member pointers to its open flag
// and kept place in WindowState, and the log line and view calls each step should give.
struct WindowCase {
    const char* name;
    void (*load)(Tavlo&);
    void (*unload)(Tavlo&, float left, float top);
    // Member pointers let one test body read any window's fields, as tavlo.windows.*c.open does.
    bool WindowState::*open;
    float WindowState::*left;
    float WindowState::*top;
    const char* logLine;
    Calls loadCalls;  // all of them; the chord diagram's long list is checked beside it
    // When false, only the last loadCalls.size() recorded calls are compared, so calls made
    // earlier in the load may vary.
    bool allLoadCalls;
    Calls unloadCalls;
};

// gtest uses this to print the case by its name when a test fails, instead of dumping its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

const WindowCase kWindows[] = {
    {"Fingerboard", OnFingerboardWindowLoaded, OnFingerboardWindowUnloaded,
     &WindowState::FingerboardWindowOpen, &WindowState::FingerboardLeft,
     &WindowState::FingerboardTop, "Showing Fingerboard Window",
     Calls{"DrawFingerboardDots", "UpdateFingerboard"}, true, Calls{}},
    {"Diagram", OnDiagramWindowLoaded, OnDiagramWindowUnloaded, &WindowState::DiagramWindowOpen,
     &WindowState::DiagramLeft, &WindowState::DiagramTop, "Showing Chord Diagram Window",
     Calls{"UpdateFingerboard", "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"},
     false, Calls{}},
    {"Keyboard", OnKeyboardWindowLoaded,
     [](Tavlo& t, float left, float top) {
         // The close function here takes the place as one braced value, so a lambda with no
         // captures builds it from the two floats and still converts to the plain function
         // pointer.
         OnKeyboardWindowUnloaded(t, {left, top});
     },
     &WindowState::KeyboardWindowOpen, &WindowState::KeyboardLeft, &WindowState::KeyboardTop,
     "Showing Keyboard Window", Calls{"UpdateKeyboardFingering"}, true, Calls{"UpdateFingerboard"}},
    {"Notation", OnNotationWindowLoaded,
     [](Tavlo& t, float left, float top) {
         OnNotationWindowUnloaded(t, {left, top});
     },
     &WindowState::NotationWindowOpen, &WindowState::NotationLeft, &WindowState::NotationTop,
     "Showing Notation Window", Calls{"UpdateNotation"}, true, Calls{}},
};

class WindowLoadTest : public ViewsTest, public ::testing::WithParamInterface<WindowCase> {};

// Finger sets a grip first, and ViewCalls is cleared after it, so only the calls made by the load
// itself are recorded.
TEST_P(WindowLoadTest, LoadMarksOpenLogsAndDraws) {
    const WindowCase& c = GetParam();
    fixture.EnableLog();
    Finger("x32010");
    ViewCalls().clear();
    // Log lines from before the load are counted so that the window's own line is expected at
    // log[before], however many lines came earlier.
    const std::size_t before = fixture.LogLines().size();
    c.load(tavlo);
    EXPECT_TRUE(tavlo.windows.*c.open);
    const Calls log = fixture.LogLines();
    // Stops before log[before] is read out of range when the load logged nothing.
    ASSERT_GT(log.size(), before);
    EXPECT_EQ(log[before], c.logLine);
    const Calls& calls = ViewCalls();
    if (c.allLoadCalls) {
        EXPECT_EQ(calls, c.loadCalls);
    } else {
        ASSERT_GE(calls.size(), c.loadCalls.size());
        // Compares the tail of the calls: with 7 calls recorded and 4 expected, calls[3] to
        // calls[6] must equal loadCalls.
        EXPECT_EQ(Calls(calls.end() - static_cast<std::ptrdiff_t>(c.loadCalls.size()), calls.end()),
                  c.loadCalls);
    }
}

TEST_P(WindowLoadTest, UnloadRecordsThePlaceAndClearsTheFlag) {
    const WindowCase& c = GetParam();
    c.load(tavlo);
    ViewCalls().clear();
    // A fractional left and a negative top show the place is kept exactly as given, with no
    // rounding or clamping.
    c.unload(tavlo, 1500.5f, -45);
    EXPECT_FALSE(tavlo.windows.*c.open);
    EXPECT_EQ(tavlo.windows.*c.left, 1500.5f);
    EXPECT_EQ(tavlo.windows.*c.top, -45);
    // ViewCalls was cleared after the load, so this holds only what closing draws: the fingerboard
    // for the keyboard window, nothing for the others.
    EXPECT_EQ(ViewCalls(), c.unloadCalls);
}

// The name generator gives each instance the window's name, as in
// ViewWindows/WindowLoadTest.LoadMarksOpenLogsAndDraws/Keyboard.
INSTANTIATE_TEST_SUITE_P(ViewWindows, WindowLoadTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tavlo::test
