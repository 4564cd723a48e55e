// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/fingerboard_labels.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

class LabelsTest : public ViewsTest {
  protected:
    // Scans and marks the template as a click would, then refreshes every label.
    void Refresh(int w = -1) {
        tavlo.windows.DiagramWindowOpen = true;
        UpdateTemplateChordList(tavlo);
        ScanChord(tavlo);
        UpdateChordTemplate(tavlo);
        UpdateFingeringLabels(tavlo, w, grid);
    }
    const FingerboardLabel& At(int s, int f) const {
        return grid[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
    }
    FingerboardLabelGrid grid{};
};

TEST_F(LabelsTest, FingeredNotesAreDiscsColouredByTheTemplate) {
    // Template C major; x3x2x0 fingers C, E and an A that is not in it.
    Finger("x3x2x0");
    tavlo.fingering.Fret[3] = 2;
    Refresh();
    EXPECT_EQ(At(1, 3), (FingerboardLabel{"C", LabelInk::Green, LabelFill::Black}));
    EXPECT_EQ(At(3, 2), (FingerboardLabel{"A", LabelInk::Red, LabelFill::Black}));
    EXPECT_EQ(At(5, 0).ink, LabelInk::Green);
}

TEST_F(LabelsTest, WithTheTemplateOffFingeredNotesAreWhite) {
    Finger("x32010");
    tavlo.tmpl.TemplateMode = 1;
    Refresh();
    EXPECT_EQ(At(1, 3), (FingerboardLabel{"C", LabelInk::White, LabelFill::Black}));
    // No template notes anywhere else.
    EXPECT_EQ(At(0, 1), (FingerboardLabel{"", LabelInk::LightGrey, LabelFill::None}));
}

TEST_F(LabelsTest, TemplateNotesShowInBlackOtherLabelsAreEmpty) {
    Refresh();
    // String 0 (E): fret 0 E, fret 1 F (not in C major), fret 3 G.
    EXPECT_EQ(At(0, 1), (FingerboardLabel{"", LabelInk::LightGrey, LabelFill::None}));
    EXPECT_EQ(At(0, 3), (FingerboardLabel{"G", LabelInk::Black, LabelFill::None}));
    EXPECT_EQ(At(1, 3), (FingerboardLabel{"C", LabelInk::Black, LabelFill::None}));
}

TEST_F(LabelsTest, MutedStringsShowXAtTheNutOrTheCapo) {
    Refresh();
    EXPECT_EQ(At(0, 0), (FingerboardLabel{"X", LabelInk::Red, LabelFill::None}));
    tavlo.instruments.CurrentCapo = 3;
    Refresh();
    EXPECT_EQ(At(2, 3), (FingerboardLabel{"X", LabelInk::Red, LabelFill::None}));
    // Below the capo nothing shows, template or not.
    EXPECT_EQ(At(0, 1).text, "");
    EXPECT_EQ(At(1, 0).text, "");
    EXPECT_EQ(At(1, 1).text, "");
}

TEST_F(LabelsTest, KeyboardPitchShowsOnRedWhereThatExactPitchSounds) {
    tavlo.tmpl.TemplateMode = 1;
    tavlo.SelectedKeyboardKey = 19;  // the open G string's pitch
    Refresh();
    const FingerboardLabel red{"G", LabelInk::Black, LabelFill::Red};
    EXPECT_EQ(At(2, 5), red);   // D string, fret 5
    EXPECT_EQ(At(1, 10), red);  // A string, fret 10
    EXPECT_EQ(At(0, 15), red);  // E string, fret 15
    EXPECT_EQ(At(3, 0), (FingerboardLabel{"X", LabelInk::Black, LabelFill::Red}));  // muted G
    EXPECT_EQ(At(0, 3).fill, LabelFill::None);  // a G an octave lower is not marked
    tavlo.SelectedKeyboardKey = -1;
    Refresh();
    EXPECT_EQ(At(2, 5).fill, LabelFill::None);
}

TEST_F(LabelsTest, ASingleStringRefreshLeavesTheOthersButNotTheirFingeredNotes) {
    Refresh();
    Finger("3xxxxx");
    tavlo.fingering.NoteName[0] = "G";
    tavlo.tmpl.TemplateMode = 1;
    ScanChord(tavlo);
    UpdateFingeringLabels(tavlo, 0, grid);
    EXPECT_EQ(At(0, 3), (FingerboardLabel{"G", LabelInk::White, LabelFill::Black}));
    EXPECT_EQ(At(0, 5).text, "");   // string 0 refreshed: no template
    EXPECT_EQ(At(1, 3).text, "C");  // string 1 not refreshed: keeps its template note
    EXPECT_EQ(At(1, 0).text, "X");  // but the "X" of every muted string is
}

TEST_F(LabelsTest, FretsBeyondTheInstrumentAreNotTouched) {
    ChooseInstrument("Ukulele");  // 4 strings, 15 frets
    grid[0][16].text = "old";
    grid[4][0].text = "old";
    Refresh();
    EXPECT_EQ(At(0, 16).text, "old");
    EXPECT_EQ(At(4, 0).text, "old");
    EXPECT_EQ(LabelledFretCount(tavlo), 15);
}

TEST_F(LabelsTest, BrokenSelectionsShowNothingAndDoNotCrash) {
    tavlo.instruments.CurrentInstrument = 99;
    tavlo.instruments.CurrentCapo = 40;
    tavlo.SelectedKeyboardKey = 500;
    UpdateFingeringLabels(tavlo, -1, grid);
    EXPECT_EQ(At(0, 0), FingerboardLabel{});
    tavlo.instruments.CurrentInstrument = 0;
    tavlo.instruments.Instruments[0].FretCount = 40;
    UpdateFingeringLabels(tavlo, -1, grid);
    EXPECT_EQ(LabelledFretCount(tavlo), 17);
}

}  // namespace
}  // namespace tavlo::test
