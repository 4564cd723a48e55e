// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/chord_scan.h"
#include "state/diagram_layout.h"
#include "state/diagram_window.h"
#include "state/fingerboard_window.h"
#include "state/midi_output.h"
#include "state/window_menu.h"
#include "support/fakes.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

using Calls = std::vector<std::string>;
using Lines = std::vector<std::string>;

class WindowHandlersTest : public ViewsTest {
  protected:
    // The log is on from the start, so it already holds lines from reading the data files; a test
    // counts the lines before it acts, and LogSince drops that many from the front.
    WindowHandlersTest() { fixture.EnableLog(); }
    // Log lines after the ones the data files wrote.
    Lines LogSince(std::size_t first) const {
        Lines all = fixture.LogLines();
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    }
};

TEST_F(WindowHandlersTest, DiagramLoadScansSetsBoxesFillsListsAndRedraws) {
    // Stored options: mode on, template on, bass shown, sharps off.
    tavlo.tmpl.NoModeFlag = false;
    // NoModeFlag false and sharps off match the boxes' starting state, so they must write no line;
    // template and bass on differ from it and must each log one.
    tavlo.tmpl.TemplateMode = 0;
    tavlo.scan.BassMode = 0;
    tavlo.scan.EnharmonicEquivalents = false;
    Finger("x32010");
    const std::size_t before = fixture.LogLines().size();
    OnDiagramWindowLoaded(tavlo);
    const Lines log = LogSince(before);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "Showing Chord Diagram Window");
    EXPECT_EQ(log[1], "Setting scanned chord selection: Chord = C (list item  0)");
    EXPECT_EQ(log[2], "Setting chord template: TemplateMode = TemplateChord");
    EXPECT_NE(std::find(log.begin(), log.end(), "Setting chord template: BassMode = ShowBass"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Setting scanned chord selection: Mode = Match exactly (list item  0)"),
              log.end());
    // No line for the boxes whose stored value is their starting state.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("NoModeFlag"), std::string::npos);
        EXPECT_EQ(line.find("EnharmonicEquivalents"), std::string::npos);
    }
    // The tail of the load: lists, then every view.
    const Calls& calls = ViewCalls();
    ASSERT_GE(calls.size(), 4u);
    // Only the last four calls are checked: after the lists, each view redraws in this order.
    EXPECT_EQ(Calls(calls.end() - 4, calls.end()),
              (Calls{"UpdateFingerboard", "UpdateChordDiagram", "UpdateNotation",
                     "UpdateKeyboardFingering"}));
    // The status text ends with a space after the last note.
    EXPECT_EQ(tavlo.scan.statusText, "C = C major = C E G ");
    EXPECT_EQ(tavlo.tmpl.keyList.items.size(), 12u);
    EXPECT_EQ(tavlo.scan.modeList.items.size(), 5u);
    EXPECT_GT(tavlo.tmpl.chordList.items.size(), 0u);
}

// A stored fifth mode is chosen when the window loads; a number beyond the
// list, as an older or foreign file may hold, falls back to the first mode.
TEST_F(WindowHandlersTest, DiagramLoadChoosesTheStoredMatchMode) {
    // Stored modes 4 and 3 are kept; 5, which is past the five-entry list, and -1 both become mode
    // 0. An unload after each case lets the next load start from a closed window.
    const std::pair<int, int> cases[] = {{4, 4}, {3, 3}, {5, 0}, {-1, 0}};
    for (const auto& [stored, chosen] : cases) {
        SCOPED_TRACE(stored);
        tavlo.scan.ScanMatchMode = stored;
        Finger("x32010");
        const std::size_t before = fixture.LogLines().size();
        OnDiagramWindowLoaded(tavlo);
        EXPECT_EQ(tavlo.scan.ScanMatchMode, chosen);
        EXPECT_EQ(tavlo.scan.modeList.selected, chosen);
        const Lines log = LogSince(before);
        const std::string line = "Setting scanned chord selection: Mode = " +
                                 std::string(kMatchModeTexts[static_cast<std::size_t>(chosen)]) +
                                 " (list item  " + std::to_string(chosen) + ")";
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end());
        OnDiagramWindowUnloaded(tavlo, 0, 0);
    }
}

TEST_F(WindowHandlersTest, DiagramLoadClicksOnlyTheBoxesTheOptionsChange) {
    struct Case {
        bool noMode;
        int templateMode, bassMode;
        bool sharps;
        Lines want;  // the check box lines, in order
    };
    // Only a box whose stored value differs from its starting state writes a line. The second case
    // changes none; the third turns on the template and bass boxes.
    const std::vector<Case> cases = {
        {true,
         1,
         1,
         true,
         {"Setting chord template: NoModeFlag = True",
          "Setting chord template: EnharmonicEquivalents = True"}},
        {false, 1, 1, false, {}},
        {false,
         0,
         0,
         false,
         {"Setting chord template: TemplateMode = TemplateChord",
          "Setting chord template: BassMode = ShowBass"}},
    };
    for (const Case& c : cases) {
        // The open flag is reset so each case loads as if the window were being opened.
        tavlo.windows.DiagramWindowOpen = false;
        tavlo.tmpl.NoModeFlag = c.noMode;
        tavlo.tmpl.TemplateMode = c.templateMode;
        tavlo.scan.BassMode = c.bassMode;
        tavlo.scan.EnharmonicEquivalents = c.sharps;
        const std::size_t before = fixture.LogLines().size();
        OnDiagramWindowLoaded(tavlo);
        Lines boxes;
        for (const std::string& line : LogSince(before)) {
            for (const char* name : {"NoModeFlag", "TemplateMode", "BassMode", "Enharmonic"}) {
                if (line.find(name) != std::string::npos) boxes.push_back(line);
            }
        }
        EXPECT_EQ(boxes, c.want);
        // The check states follow the options: mode shown when NoModeFlag is false, template and
        // bass checked when their mode is 0.
        const DiagramChecks checks = DiagramCheckStates(tavlo);
        EXPECT_EQ(checks.mode, !c.noMode);
        EXPECT_EQ(checks.templateOn, c.templateMode == 0);
        EXPECT_EQ(checks.bass, c.bassMode == 0);
        EXPECT_EQ(checks.sharp, c.sharps);
    }
}

TEST_F(WindowHandlersTest, ChartPressLogsTheChord) {
    OnChartPressed(tavlo);
    EXPECT_EQ(fixture.LogLines().back(), "Sounding chord (chord diagram clicked)");
}

// The chart sounds the fingered strings from the lowest, and lets them go on release.
TEST_F(WindowHandlersTest, ChartPressAndReleaseSoundTheGrip) {
    RecordingMidiOut out;
    tavlo.midiOut = &out;
    // The recording output replaces the fixture's, so the notes sent can be read back from
    // out.sent.
    OpenMidiOutput(tavlo);
    tavlo.midi.MidiSoundChordFlag = true;
    tavlo.midi.ArpeggioValue = 0;
    Finger("x32010");
    out.sent.clear();
    // Each short message carries the key in bits 8 to 14 and the velocity in bits 16 to 22. The
    // list is cleared on every read, so the press and the release are checked on their own.
    auto keysAndVelocities = [&out] {
        std::vector<std::pair<int, int>> notes;
        for (std::uint32_t message : out.sent) {
            notes.emplace_back(static_cast<int>(message >> 8 & 0x7F),
                               static_cast<int>(message >> 16 & 0x7F));
        }
        out.sent.clear();
        return notes;
    };
    OnChartPressed(tavlo);
    // x32010 in standard tuning sends keys 48, 52, 55, 60, 64, lowest string first, at velocity
    // 127; the release sends the same keys with velocity 0.
    const std::vector<std::pair<int, int>> pressed = {
        {48, 127}, {52, 127}, {55, 127}, {60, 127}, {64, 127}};
    EXPECT_EQ(keysAndVelocities(), pressed);
    OnChartReleased(tavlo);
    const std::vector<std::pair<int, int>> released = {{48, 0}, {52, 0}, {55, 0}, {60, 0}, {64, 0}};
    EXPECT_EQ(keysAndVelocities(), released);
    // out is local and goes away at the end of the test, so the pointer is cleared here.
    tavlo.midiOut = nullptr;
}

TEST_F(WindowHandlersTest, FingerboardCommandsChangeTheGripThenRefresh) {
    tavlo.windows.FingerboardWindowOpen = true;
    // With capo 2, OpenAll puts string 0 at the capo fret. For 355xxx, ChordUp moves string 1 from
    // 5 to 6, and two ChordDowns take string 0 from 4 back to 2.
    tavlo.instruments.CurrentCapo = 2;
    OnFingerboardCommand(tavlo, FingerboardCommand::OpenAll);
    EXPECT_EQ(tavlo.fingering.Fret[0], 2);
    Finger("355xxx");
    OnFingerboardCommand(tavlo, FingerboardCommand::ChordUp);
    EXPECT_EQ(tavlo.fingering.Fret[1], 6);
    OnFingerboardCommand(tavlo, FingerboardCommand::ChordDown);
    OnFingerboardCommand(tavlo, FingerboardCommand::ChordDown);
    EXPECT_EQ(tavlo.fingering.Fret[0], 2);
    ViewCalls().clear();
    OnFingerboardCommand(tavlo, FingerboardCommand::MuffleAll);
    EXPECT_EQ(tavlo.fingering.Fret[1], -1);
    // MuffleAll mutes every string and then redraws the fingering and each view in this order.
    EXPECT_EQ(ViewCalls(), (Calls{"UpdateFingering(-1)", "UpdateFingerboard", "UpdateChordDiagram",
                                  "UpdateNotation", "UpdateKeyboardFingering"}));
}

TEST_F(WindowHandlersTest, ReleasingTheRightButtonReleasesItsNote) {
    tavlo.midi.MidiEnabled = true;
    tavlo.midi.MidiSoundStringFlag = true;
    // Releasing the left button sends nothing; only the right button's release sends the note-off.
    OnStringLabelReleased(tavlo, 1, 3, MouseButton::Left);
    EXPECT_TRUE(fixture.midi.sent.empty());
    OnStringLabelReleased(tavlo, 1, 3, MouseButton::Right);
    // Note-off (velocity 0) of the A string's fret 3: semitone 12, key 48.
    ASSERT_EQ(fixture.midi.sent.size(), 1u);
    EXPECT_EQ(fixture.midi.sent[0], PackShortMessage(0x90 + tavlo.midi.MidiChannel, 48, 0));
}

TEST_F(WindowHandlersTest, MuteStringsBelowCapo) {
    // With capo 3, string 0 at fret 1 lies below the capo, so it is muted and leaves the template.
    // Fret 3 at the capo and fret 5 stay as they are.
    Finger("13x5xx");
    tavlo.fingering.InTemplate[0] = true;
    tavlo.instruments.CurrentCapo = 3;
    MuteStringsBelowCapo(tavlo);
    EXPECT_EQ(tavlo.fingering.Fret[0], -1);
    EXPECT_FALSE(tavlo.fingering.InTemplate[0]);
    EXPECT_EQ(tavlo.fingering.Fret[1], 3);
    EXPECT_EQ(tavlo.fingering.Fret[3], 5);
}

TEST_F(WindowHandlersTest, CaptionFollowsInstrumentTuningAndCapo) {
    tavlo.instruments.CurrentCapo = 2;
    // Each tuning note is followed by a space and the capo number is padded. With no tunings and
    // tuning 30, the tuning part is left empty.
    EXPECT_EQ(CurrentFingerboardCaption(tavlo), "Fingerboard: Guitar, tuned E A D G B E , capo  2");
    tavlo.instruments.Instruments[0].TuningCount = 0;
    tavlo.instruments.CurrentTuning = 30;
    EXPECT_EQ(CurrentFingerboardCaption(tavlo), "Fingerboard: Guitar, tuned , capo  2");
}

TEST_F(WindowHandlersTest, ChartInputReadsTheStateAndTheLayout) {
    tavlo.windows.DiagramWindowOpen = true;
    Finger("x32010");
    tavlo.instruments.CurrentCapo = 0;
    // A flag of -1 reads as on and 0 as off, as the input below shows; range 7 passes through
    // unchanged.
    tavlo.diagram = {-1, 0, -1, 0, 7};
    ScanChord(tavlo);
    const ChartInput input = ChartInputFromState(tavlo);
    EXPECT_EQ(input.stringCount, 6);
    EXPECT_EQ(input.frets, (std::array<int, 6>{-1, 3, 2, 0, 1, 0}));
    EXPECT_EQ(input.tuningNames, (std::array<std::string, 6>{"E", "A", "D", "G", "B", "E"}));
    EXPECT_EQ(input.noteNames[1], "C");
    EXPECT_TRUE(input.showTuning);
    EXPECT_FALSE(input.showPlayedNotes);
    EXPECT_TRUE(input.showCapoPosition);
    EXPECT_EQ(input.range, 7);
    EXPECT_EQ(input.title, "C");
    Finger("xxxxxx");
    ScanChord(tavlo);
    // With every string muted the title is " ...", and instrument 40, which is beyond the list,
    // gives zero strings.
    EXPECT_EQ(ChartInputFromState(tavlo).title, " ...");
    tavlo.instruments.CurrentInstrument = 40;
    EXPECT_EQ(ChartInputFromState(tavlo).stringCount, 0);
}

TEST_F(WindowHandlersTest, LayoutApplyRedrawsWithoutALogLine) {
    const std::size_t before = fixture.LogLines().size();
    // Applying sets the flags (true becomes -1, false 0) and range index 2 as 7, redraws only the
    // chart and writes no log line.
    ApplyDiagramLayout(tavlo, {false, true, false, true, 2});
    EXPECT_EQ(tavlo.diagram.DiagramTuningFlag, 0);
    EXPECT_EQ(tavlo.diagram.DiagramPlayedNotesFlag, -1);
    EXPECT_EQ(tavlo.diagram.DiagramChordPositionFlag, -1);
    EXPECT_EQ(tavlo.diagram.DiagramRange, 7);
    EXPECT_EQ(fixture.LogLines().size(), before);
    EXPECT_EQ(ViewCalls(), (Calls{"UpdateChordDiagram"}));
    // Reading the layout back gives the same choice that was applied.
    EXPECT_EQ(CurrentDiagramLayout(tavlo), (DiagramLayoutChoice{false, true, false, true, 2}));
}

TEST_F(WindowHandlersTest, LayoutSaveLogsFiveLinesInOrder) {
    const std::size_t before = fixture.LogLines().size();
    // Saving logs the five options in this fixed order, with non-negative values padded by a
    // space, and stores range index 1 as 6.
    SaveDiagramLayout(tavlo, {true, false, true, false, 1});
    EXPECT_EQ(LogSince(before), (Lines{"Setting diagram option: DiagramTuningFlag = -1",
                                       "Setting diagram option: DiagramPlayedNotesFlag =  0",
                                       "Setting diagram option: DiagramCapoPositionFlag = -1",
                                       "Setting diagram option: DiagramChordPositionFlag =  0",
                                       "Setting diagram option: DiagramRange =  6"}));
    EXPECT_EQ(tavlo.diagram.DiagramRange, 6);
}

TEST_F(WindowHandlersTest, LayoutOfADamagedWorkspaceOpensWithinRange) {
    tavlo.diagram.DiagramRange = 40;
    // A range outside the list is clamped: 40 opens at the last item (2), -3 at the first (0).
    EXPECT_EQ(CurrentDiagramLayout(tavlo).rangeIndex, 2);
    tavlo.diagram.DiagramRange = -3;
    EXPECT_EQ(CurrentDiagramLayout(tavlo).rangeIndex, 0);
}

// Only ShowViewWindow is recorded, into the same list as the view calls, so its order against the
// pointer changes can be checked; every other override does nothing.
class MenuShell : public Shell {
  public:
    Calls& calls;
    explicit MenuShell(Calls& c) : calls(c) {}
    void ShowSplash() override {}
    void CloseSplash() override {}
    void ShowViewWindow(ViewWindow) override { calls.push_back("ShowViewWindow"); }
    void CloseViewWindow(ViewWindow) override {}
    void ShowMainWindow() override {}
    std::optional<WindowPosition> ViewWindowPosition(ViewWindow) override { return {}; }
    std::optional<WindowPosition> MainWindowPosition() override { return {}; }
};

TEST_F(WindowHandlersTest, WindowMenuShowsUnderTheBusyPointer) {
    MenuShell shell(ViewCalls());
    ShowViewWindowFromMenu(tavlo, shell, ViewWindow::Diagram);
    // The window is shown between the busy pointer and the return to the normal pointer.
    EXPECT_EQ(ViewCalls(), (Calls{"BusyPointer", "ShowViewWindow", "NormalPointer"}));
}

}  // namespace
}  // namespace tavlo::test
