// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument workshop's "8va" boxes: shown in tune mode in place of the
// dots, one per string, and kept with the tuning by "Save".

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "frame_fixture.h"
#include "ui/workshop_form.h"

namespace tavlo::test {
namespace {

constexpr int kUkulele = 3;  // the delivered Instrums.dat's fourth instrument

class OctaveMarkBoxesTest : public ::testing::Test {
  protected:
    // Declared before form, so the form is destroyed first and never outlives the frame it was
    // given as parent.
    FrameFixture app;
    std::unique_ptr<WorkshopForm> form;

    void SetUp() override {
        // The options file is copied into the test directory before Start, which needs it to be
        // present.
        app.f.dir.CopyDelivered("Tavlo.opt");
        ASSERT_TRUE(app.Start());
        form = std::make_unique<WorkshopForm>(app.f.tavlo, &app.Main());
        form->show();
        form->activateWindow();
        // Waits until the form is the active window, so the mouse clicks below reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Emitting activated directly runs the form's handler as a user's choice would; changing
        // the index from code would not emit it.
        emit form->InstrumentCombo()->activated(kUkulele);
        ASSERT_EQ(form->InstrumentCombo()->currentText(), "Ukulele");
    }
};

TEST_F(OctaveMarkBoxesTest, TuneModeShowsOneBoxPerString) {
    // Outside tune mode the boxes are hidden and the dots are shown.
    EXPECT_FALSE(form->OctaveMarksPanel()->isVisible());
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->OctaveMarksPanel()->isVisible());
    EXPECT_FALSE(form->Dot(0)->isVisible());
    EXPECT_TRUE(form->OctaveMark(0)->isChecked());  // the high G
    EXPECT_EQ(form->OctaveMark(0)->text(), "8va");
    EXPECT_FALSE(form->OctaveMark(1)->isChecked());
    EXPECT_TRUE(form->OctaveMark(3)->isVisible());
    EXPECT_FALSE(form->OctaveMark(4)->isVisible());  // four strings

    // Clicking toggles the boxes: mark 0 goes from checked to unchecked, and mark 2 goes from
    // unchecked to checked.
    QTest::mouseClick(form->OctaveMark(0), Qt::LeftButton);
    QTest::mouseClick(form->OctaveMark(2), Qt::LeftButton);
    QTest::mouseClick(form->ExitCommand(), Qt::LeftButton);  // "Save"
    EXPECT_FALSE(form->OctaveMarksPanel()->isVisible());
    EXPECT_TRUE(form->Dot(0)->isVisible());
    const Tuning& tuning = form->Workshop().Shown().Tunings[0];
    // After those two toggles only the third string is raised, and the two unused entries stay 0.
    EXPECT_EQ(tuning.Octaves, (std::array<int, kMaxStrings>{0, 0, 1, 0, 0, 0}));
}

TEST_F(OctaveMarkBoxesTest, TheBanjoDroneReadsFifteenMa) {
    // The next line asserts that index 8 is the five-string banjo.
    emit form->InstrumentCombo()->activated(8);
    ASSERT_EQ(form->InstrumentCombo()->currentText(), "Banjo (5 strings)");
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->OctaveMark(0)->isChecked());
    EXPECT_EQ(form->OctaveMark(0)->text(), "15ma");
    EXPECT_TRUE(form->OctaveMark(4)->isVisible());
}

TEST_F(OctaveMarkBoxesTest, TheOctaveBoxMovesTheTuningAndShowsItsSound) {
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->RegisterBox()->isVisible());
    EXPECT_EQ(form->RegisterBox()->value(), 4);
    EXPECT_EQ(form->SoundingNames()->text(), "G4 C4 E4 A4");
    // Saves a screenshot to the path in TAVLO_SHOT, but only when that variable is set.
    if (const char* shot = std::getenv("TAVLO_SHOT")) form->grab().save(shot);
    form->RegisterBox()->setValue(5);
    EXPECT_EQ(form->SoundingNames()->text(), "G5 C5 E5 A5");
    QTest::mouseClick(form->OctaveMark(0), Qt::LeftButton);  // the G drops below the C
    // The expected names show that the register stays with the lowest-sounding string, so C, E and
    // A move up to octave 6.
    EXPECT_EQ(form->SoundingNames()->text(), "G5 C6 E6 A6");
    QTest::mouseClick(form->ExitCommand(), Qt::LeftButton);  // "Save"
    EXPECT_EQ(form->Workshop().Shown().Tunings[0].Register, 5);
}

}  // namespace
}  // namespace tavlo::test
