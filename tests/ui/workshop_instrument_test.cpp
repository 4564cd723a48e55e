// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument workshop window over the started program: its controls show
// the working copy and drive it, and OK and Cancel close it as asked.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "frame_fixture.h"
#include "library/instruments_text.h"
#include "ui/toolbar.h"
#include "ui/workshop_form.h"
#include "ui/workshop_panel.h"

namespace tavlo::test {
namespace {

// Starts the program and opens a WorkshopForm on the shared Tavlo state, then waits until the form
// is the active window so that focus and key clicks reach it. The tests type into its controls and
// click its buttons. They then read the form's widgets, the working copy through form->Workshop(),
// and the questions recorded by app.f.prompts, which SetUp clears first. OK and Cancel ask a
// question answered from app.f.prompts.answers. Yes on OK stores the change and the toolbar shows
// it, while Yes on Cancel leaves the instrument table as it was.
class InstrumentWorkshopFormTest : public ::testing::Test {
  protected:
    FrameFixture app;
    std::unique_ptr<WorkshopForm> form;

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        form = std::make_unique<WorkshopForm>(app.f.tavlo, &app.Main());
        form->show();
        form->activateWindow();
        // Later focus checks only hold once the form is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        app.f.prompts.questions.clear();
    }
    // Reads the shown text of whichever label, line edit or button an accessor returns, so every
    // check compares a std::string.
    std::string Text(const QWidget* widget) const {
        if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
        if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
        return qobject_cast<const QAbstractButton*>(widget)->text().toStdString();
    }
    // Focusing the edit and selecting all makes the typed text replace the current name; Return
    // then commits it.
    void TypeName(QComboBox* box, const char* text) {
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
};

// The entries start disabled in the menu; the start-up opens them and ties
// each to its workshop.
TEST_F(InstrumentWorkshopFormTest, TheMenuEntriesOpenTheWorkshops) {
    ASSERT_TRUE(app.Main().Menu().instrumentsWorkshop->isEnabled());
    ASSERT_TRUE(app.Main().Menu().chordsWorkshop->isEnabled());
    ModalCatcher catcher;
    app.Main().Menu().instrumentsWorkshop->trigger();
    app.Main().Menu().chordsWorkshop->trigger();
    EXPECT_EQ(catcher.titles, (std::vector<std::string>{"Instrument Workshop", "Chord Workshop"}));
}

TEST_F(InstrumentWorkshopFormTest, ShowsTheCurrentInstrument) {
    EXPECT_EQ(form->windowTitle(), "Instrument Workshop");
    EXPECT_EQ(Text(form->ExitCommand()), "OK");
    EXPECT_EQ(form->InstrumentCombo()->currentText(), "Guitar");
    EXPECT_EQ(form->InstrumentCombo()->count(), app.f.tavlo.instruments.InstrumentCount);
    EXPECT_EQ(form->TuningCombo()->currentIndex(), 0);
    EXPECT_EQ(Text(form->NumberOfStringsText()), " 6");
    EXPECT_EQ(Text(form->NumberOfFretsText()), " 17");
    EXPECT_EQ(Text(form->StringCommand(0)), "E");
    EXPECT_EQ(Text(form->StringCommand(5)), "E");
    EXPECT_EQ(Text(form->StringCommand(1)), "A");
    EXPECT_TRUE(form->Dot(2)->isChecked());   // fret 3
    EXPECT_FALSE(form->Dot(1)->isChecked());  // fret 2
    EXPECT_FALSE(form->TuningPanel()->isVisible());
}

TEST_F(InstrumentWorkshopFormTest, TheStringsBoxKeepsThreeToSix) {
    // Typing 9 is refused and the box keeps 6. Typing 4 is accepted, the fifth string's button
    // goes blank and the working copy drops to 4 strings. The number is shown with a leading
    // space.
    form->NumberOfStringsText()->selectAll();
    QTest::keyClicks(form->NumberOfStringsText(), "9");
    EXPECT_EQ(Text(form->NumberOfStringsText()), " 6");
    form->NumberOfStringsText()->selectAll();
    QTest::keyClicks(form->NumberOfStringsText(), "4");
    EXPECT_EQ(Text(form->NumberOfStringsText()), " 4");
    EXPECT_EQ(Text(form->StringCommand(4)), "");
    EXPECT_EQ(form->Workshop().Shown().StringCount, 4);
}

TEST_F(InstrumentWorkshopFormTest, EnterTakesTheNameAndMovesToOk) {
    TypeName(form->TuningCombo(), "Concert");
    // Return commits the name and moves the focus to the OK button without pressing it.
    EXPECT_TRUE(form->ExitCommand()->hasFocus());
    EXPECT_EQ(form->TuningCombo()->itemText(0), "Concert");
    EXPECT_EQ(form->Workshop().WorkshopInstruments[0].Tunings[0].Name, "Concert");
    EXPECT_TRUE(app.f.prompts.questions.empty());
    EXPECT_TRUE(form->isVisible());  // Enter does not press OK
}

TEST_F(InstrumentWorkshopFormTest, ARepeatedNameIsRefusedAndTheFocusReturns) {
    TypeName(form->InstrumentCombo(), "Mandolin");
    // Waits 20 ms so that events queued by the Return can run before the prompt count is checked.
    QTest::qWait(20);
    ASSERT_EQ(app.f.prompts.questions.size(), 1u);
    EXPECT_EQ(app.f.prompts.questions[0].text,
              "This instrument already exists. Please enter a unique name.");
    // The refused name is not stored, so the first instrument keeps its name.
    EXPECT_EQ(form->Workshop().WorkshopInstruments[0].Name, "Guitar");
    EXPECT_TRUE(form->InstrumentCombo()->lineEdit()->hasFocus());
}

TEST_F(InstrumentWorkshopFormTest, TuneModeTunesTheShownTuning) {
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_EQ(form->windowTitle(), "Instrument Workshop: Tune");
    EXPECT_EQ(Text(form->ExitCommand()), "Save");
    EXPECT_TRUE(form->TuningPanel()->isVisible());
    EXPECT_EQ(Text(form->CharacteristicsLabel()), "Select a string");

    // Choosing string 0 and then note 2 relabels the string as D. Save later stores note 2 in the
    // tuning and leaves tune mode without closing the form.
    QTest::mouseClick(form->StringCommand(0), Qt::LeftButton);
    EXPECT_EQ(Text(form->CharacteristicsLabel()), "Pick a tuning for string  1");
    QTest::mouseClick(form->WorkshopNote(2), Qt::LeftButton);
    EXPECT_EQ(Text(form->StringCommand(0)), "D");
    EXPECT_TRUE(form->WorkshopNote(2)->isChecked());

    QTest::mouseClick(form->ExitCommand(), Qt::LeftButton);
    EXPECT_EQ(form->windowTitle(), "Instrument Workshop");
    EXPECT_FALSE(form->TuningPanel()->isVisible());
    EXPECT_EQ(form->Workshop().WorkshopInstruments[0].Tunings[0].Notes[0], 2);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(InstrumentWorkshopFormTest, OkWithYesStoresAndCloses) {
    // New instrument puts the focus in the name edit; "Lute" is typed there, and OK is then
    // answered Yes.
    QTest::mouseClick(form->NewInstrumentCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->InstrumentCombo()->lineEdit()->hasFocus());
    TypeName(form->InstrumentCombo(), "Lute");
    app.f.prompts.answers = {Answer::Yes};

    QTest::mouseClick(form->ExitCommand(), Qt::LeftButton);

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(app.f.prompts.questions.back().text, "Save instrument changes?");
    EXPECT_EQ(app.Main().InstrumentCombo()->currentText(), "Lute");
}

TEST_F(InstrumentWorkshopFormTest, CancelWithYesLeavesTheTableAsItWas) {
    // Text form of the instrument table before any change, compared with it after the cancel.
    const std::string before = FormatInstrumentsText(app.f.tavlo.instruments);
    QTest::mouseClick(form->NewTuningCommand(), Qt::LeftButton);
    QTest::mouseClick(form->Dot(0), Qt::LeftButton);
    // No keeps the form open. Escape, answered Yes, then closes it and throws the new tuning and
    // dot away.
    app.f.prompts.answers = {Answer::No};
    QTest::mouseClick(form->CancelCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());

    app.f.prompts.answers = {Answer::Yes};
    QTest::keyClick(form.get(), Qt::Key_Escape);

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(app.f.prompts.questions.back().text, "Exit workshop without saving changes?");
    EXPECT_EQ(FormatInstrumentsText(app.f.tavlo.instruments), before);
}

}  // namespace
}  // namespace tavlo::test
