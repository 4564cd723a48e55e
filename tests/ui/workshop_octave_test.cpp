// The instrument workshop's "8va" boxes: shown in tune mode in place of the
// dots, one per string, and kept with the tuning by "Save".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "frame_fixture.h"
#include "ui/workshop_form.h"

namespace tavlo::test {
namespace {

constexpr int kUkulele = 3;  // the delivered Instrums.dat's fourth instrument

class OctaveMarkBoxesTest : public ::testing::Test {
  protected:
    FrameFixture app;
    std::unique_ptr<WorkshopForm> form;

    void SetUp() override {
        app.f.dir.CopyDelivered("Tavlo.opt");
        ASSERT_TRUE(app.Start());
        form = std::make_unique<WorkshopForm>(app.f.tavlo, &app.Main());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        emit form->InstrumentCombo()->activated(kUkulele);
        ASSERT_EQ(form->InstrumentCombo()->currentText(), "Ukulele");
    }
};

TEST_F(OctaveMarkBoxesTest, TuneModeShowsOneBoxPerString) {
    EXPECT_FALSE(form->OctaveMarksPanel()->isVisible());
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->OctaveMarksPanel()->isVisible());
    EXPECT_FALSE(form->Dot(0)->isVisible());
    EXPECT_TRUE(form->OctaveMark(0)->isChecked());  // the high G
    EXPECT_EQ(form->OctaveMark(0)->text(), "8va");
    EXPECT_FALSE(form->OctaveMark(1)->isChecked());
    EXPECT_TRUE(form->OctaveMark(3)->isVisible());
    EXPECT_FALSE(form->OctaveMark(4)->isVisible());  // four strings

    QTest::mouseClick(form->OctaveMark(0), Qt::LeftButton);
    QTest::mouseClick(form->OctaveMark(2), Qt::LeftButton);
    QTest::mouseClick(form->ExitCommand(), Qt::LeftButton);  // "Save"
    EXPECT_FALSE(form->OctaveMarksPanel()->isVisible());
    EXPECT_TRUE(form->Dot(0)->isVisible());
    const Tuning& tuning = form->Workshop().Shown().Tunings[0];
    EXPECT_EQ(tuning.Octaves, (std::array<int, kMaxStrings>{0, 0, 1, 0, 0, 0}));
}

TEST_F(OctaveMarkBoxesTest, TheBanjoDroneReadsFifteenMa) {
    emit form->InstrumentCombo()->activated(8);
    ASSERT_EQ(form->InstrumentCombo()->currentText(), "Banjo (5 strings)");
    QTest::mouseClick(form->TuneCommand(), Qt::LeftButton);
    EXPECT_TRUE(form->OctaveMark(0)->isChecked());
    EXPECT_EQ(form->OctaveMark(0)->text(), "15ma");
    EXPECT_TRUE(form->OctaveMark(4)->isVisible());
}

}  // namespace
}  // namespace tavlo::test
