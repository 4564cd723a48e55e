// SPDX-License-Identifier: GPL-3.0-or-later
// The chord workshop window and the chord name prompt over the started
// program: panels, options and grid show the core's state and drive it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "frame_fixture.h"
#include "ui/chord_name_form.h"
#include "ui/chord_view_windows.h"
#include "ui/chord_workshop_form.h"
#include "ui/diagram_form.h"
#include "ui/toolbar.h"
#include "ui/workshop_panel.h"

namespace tavlo::test {
namespace {

// Starts the program and sets the template to key index 0 and mode index 0, then opens a
// ChordWorkshopForm on the shared Tavlo state. SetUp clears the prompt questions, so each test
// counts only its own. The tests click interval labels, scale labels and options, then read the
// grid, the window title and the buttons, or they press Select and read the template and the chord
// window's Mode controls. The name prompt is tested separately with a ChordNameForm that reports
// its refusals through the fixture's prompts.
class ChordWorkshopFormTest : public ::testing::Test {
  protected:
    FrameFixture app;
    std::unique_ptr<ChordWorkshopForm> form;

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.f.tavlo.tmpl.TemplateKey = 0;
        app.f.tavlo.tmpl.TemplateModeIndex = 0;  // Ionian (major)
        form = std::make_unique<ChordWorkshopForm>(app.f.tavlo, &app.Main());
        form->show();
        // Cleared after the form opens, so questions asked at start-up or while opening are not
        // counted.
        app.f.prompts.questions.clear();
    }
    // Header and Cell read the text of existing grid items by column, and by row and column.
    QString Header(int column) const {
        return form->ChordWorkshopGrid()->horizontalHeaderItem(column)->text();
    }
    QString Cell(int row, int column) const {
        return form->ChordWorkshopGrid()->item(row, column)->text();
    }
};

TEST_F(ChordWorkshopFormTest, OpensBrowsingTheKeyAndMode) {
    EXPECT_EQ(form->windowTitle(), "Chord Workshop");
    EXPECT_EQ(form->CommandOk()->text(), "Select");
    EXPECT_EQ(form->KeyCombo()->currentText(), "C");
    EXPECT_EQ(form->KeyCombo()->count(), 12);
    EXPECT_EQ(form->ModeCombo()->currentText(), "Ionian (major)");
    EXPECT_EQ(form->IntervalLabel(4)->text(), "3");
    EXPECT_EQ(form->IntervalLabel(14)->text(), "9");
    EXPECT_EQ(form->IntervalLabel(12)->text(), "");
    EXPECT_EQ(form->ScaleLabel(11)->text(), "B");
    EXPECT_TRUE(form->ScaleLabel(0)->Marked());
    EXPECT_EQ(form->ShowScaleChordsOption()->text(), "'C Ionian (major)' chords in key C");
    EXPECT_TRUE(form->ShowScaleChordsOption()->isChecked());
    EXPECT_EQ(form->ShowAllChordsOption()->text(), "All chords in key C");
    EXPECT_TRUE(form->ShowIntervalsOption()->isChecked());

    QTableWidget* grid = form->ChordWorkshopGrid();
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(Header(1), "Name");
    EXPECT_EQ(Header(2), "Root(1)");
    EXPECT_EQ(Header(3), "Int. 2");
    // There is one grid row per workshop row. Column 0 shows the row number with a leading space,
    // and column 2 shows the root as interval 1.
    EXPECT_EQ(grid->rowCount(), static_cast<int>(form->Workshop().rows.size()));
    EXPECT_EQ(Cell(0, 0), " 1");
    EXPECT_EQ(Cell(0, 1).toStdString(), form->Workshop().rows[0].name);
    EXPECT_EQ(Cell(0, 2), "1");
}

TEST_F(ChordWorkshopFormTest, MarksNoTypeHoldsTurnTheWindowToAdding) {
    // No chord type on C within C major holds D, F and A together.
    for (int n : {2, 5, 9}) QTest::mouseClick(form->IntervalLabel(n), Qt::LeftButton);
    EXPECT_TRUE(form->IntervalLabel(2)->Marked());
    EXPECT_EQ(form->windowTitle(), "Chord Workshop: Add");
    EXPECT_EQ(form->CommandOk()->text(), "Save");
    EXPECT_FALSE(form->CommandAdd()->isEnabled());
    EXPECT_FALSE(form->CommandRemove()->isEnabled());
    ASSERT_EQ(form->ChordWorkshopGrid()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 1), "<New Chord>");
    EXPECT_EQ(Cell(0, 2), "2");
    EXPECT_EQ(Cell(0, 4), "6");
}

TEST_F(ChordWorkshopFormTest, NotesShowInTheGridAndItsHeader) {
    // The notes option turns the interval columns into note names: the last header becomes "Note
    // 6" and the root cell shows C.
    QTest::mouseClick(form->ShowNotesOption(), Qt::LeftButton);
    EXPECT_EQ(Header(7), "Note 6");
    EXPECT_EQ(Cell(0, 2), "C");
}

TEST_F(ChordWorkshopFormTest, TheNamePromptTakesOnlyTextsTheFileCanHold) {
    // The prompt reports its refusal through app.f.prompts, so a refused name shows up as a
    // recorded question.
    ChordNameForm prompt("New Chord", "New Chord Description", app.f.prompts, form.get());
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), "Chord Workshop");
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(prompt.Text1()->text(), "New Chord");
    EXPECT_EQ(prompt.Text2()->text(), "New Chord Description");

    // A name that begins with "[" is refused, and the prompt stays open.
    prompt.Text1()->setText("[sus24]");
    QTest::mouseClick(prompt.CommandOK(), Qt::LeftButton);
    EXPECT_TRUE(prompt.isVisible());
    ASSERT_EQ(app.f.prompts.questions.size(), 1u);
    EXPECT_NE(app.f.prompts.questions[0].text.find("cannot begin with \"[\""), std::string::npos);

    QTest::keyClick(&prompt, Qt::Key_Escape);  // only OK closes it
    EXPECT_TRUE(prompt.isVisible());

    prompt.Text1()->setText("sus24");
    prompt.Text2()->setText("second and fourth");
    QTest::mouseClick(prompt.CommandOK(), Qt::LeftButton);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.Name(), "sus24");
    EXPECT_EQ(prompt.Description(), "second and fourth");
}

TEST_F(ChordWorkshopFormTest, SelectSetsTheTemplateAndCloses) {
    // Clicking scale label 9 moves the root to A. Row 1's chord index is read before Select, so
    // the template can be compared with it afterwards.
    QTest::mouseClick(form->ScaleLabel(9), Qt::LeftButton);  // on A
    QTableWidget* grid = form->ChordWorkshopGrid();
    ASSERT_GE(grid->rowCount(), 2);
    grid->setCurrentCell(1, 1);
    // RowChord maps each grid row to the chord index it shows.
    const int chord = form->Workshop().RowChord[1];

    QTest::mouseClick(form->CommandOk(), Qt::LeftButton);

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(app.f.tavlo.tmpl.Template.Root, 9);
    EXPECT_EQ(app.f.tavlo.tmpl.Template.ChordIndex, chord);
}

// The chord window's "Mode:" box follows a selection that needs it turned:
// C minor, from the all-chords list, lies outside C major and turns it off;
// a chord on D, from the mode's list, is not on the key and turns it back on.
TEST_F(ChordWorkshopFormTest, TheChordWindowsModeBoxFollowsTheSelection) {
    DiagramForm& diagram = app.frame->ChordWindows().Diagram();
    // Found by object name; it must start checked for the first change to be seen.
    QCheckBox* modeBox = diagram.findChild<QCheckBox*>("ModeCheck");
    ASSERT_NE(modeBox, nullptr);
    ASSERT_TRUE(modeBox->isChecked());
    QTableWidget* grid = form->ChordWorkshopGrid();

    form->ShowAllChordsOption()->click();
    int row = 0;
    while (row < grid->rowCount() && Cell(row, 1) != "Cm") ++row;
    ASSERT_LT(row, grid->rowCount());
    grid->setCurrentCell(row, 1);
    QTest::mouseClick(form->CommandOk(), Qt::LeftButton);
    EXPECT_TRUE(app.f.tavlo.tmpl.NoModeFlag);
    EXPECT_FALSE(modeBox->isChecked());
    EXPECT_FALSE(diagram.findChild<QComboBox*>("ModeCombo")->isEnabled());

    // Select closed the form, so it is shown again for the second choice.
    form->show();
    form->ShowScaleChordsOption()->click();
    // Moves the root to scale label 2 before picking row 0 of the mode's list.
    QTest::mouseClick(form->ScaleLabel(2), Qt::LeftButton);
    ASSERT_GE(grid->rowCount(), 1);
    grid->setCurrentCell(0, 1);
    QTest::mouseClick(form->CommandOk(), Qt::LeftButton);
    EXPECT_EQ(app.f.tavlo.tmpl.Template.Root, 2);
    EXPECT_FALSE(app.f.tavlo.tmpl.NoModeFlag);
    EXPECT_TRUE(modeBox->isChecked());
    EXPECT_TRUE(diagram.findChild<QComboBox*>("ModeCombo")->isEnabled());
}

}  // namespace
}  // namespace tavlo::test
