// SPDX-License-Identifier: GPL-3.0-or-later
// What the fingerboard window shows of the instrument: the label rows of its
// strings, the labels of its frets, the capo and the position dots.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <string>

#include "frame_fixture.h"
#include "ui/chord_view_windows.h"
#include "ui/fingerboard_form.h"
#include "ui/general_options_form.h"
#include "ui/toolbar.h"
#include "ui/twips.h"
#include "views/fingerboard_geometry.h"

namespace tavlo::test {
namespace {

class FingerboardWindowTest : public ::testing::Test {
  protected:
    FrameFixture app;

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(Fingerboard().isVisible());
    }

    FingerboardForm& Fingerboard() { return app.frame->ChordWindows().Fingerboard(); }
    QComboBox& Combo(const char* name) {
        auto* combo = app.Main().findChild<QComboBox*>(name);
        EXPECT_NE(combo, nullptr) << name;
        return *combo;
    }
    void Choose(const char* comboName, const QString& text) {
        QComboBox& combo = Combo(comboName);
        const int index = combo.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }
    const Instrument& Current() const { return app.f.tavlo.instruments.Current(); }
    bool Shown(int s, int f) {
        auto* label = Fingerboard().findChild<QWidget*>(QString("String%1(%2)").arg(s + 1).arg(f));
        EXPECT_NE(label, nullptr);
        return label != nullptr && label->isVisibleTo(&Fingerboard());
    }
    QWidget& Picture(const char* name) {
        auto* picture = Fingerboard().findChild<QWidget*>(name);
        EXPECT_NE(picture, nullptr) << name;
        return *picture;
    }
    // The neck as drawn, without the labels over it.
    QImage Neck() {
        QWidget& neck = Picture("Picture1");
        QImage image(neck.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        neck.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
};

// Rows 4 to 6 show only for strings the instrument has (the lowest three
// always show), and no label shows beyond the instrument's last fret.
TEST_F(FingerboardWindowTest, LabelsShowForTheStringsAndFretsOfTheInstrument) {
    for (const char* name : {"Balalaika", "Ukulele", "Bass (5 strings)", "Guitar"}) {
        SCOPED_TRACE(name);
        Choose("InstrumentCombo", name);
        ASSERT_EQ(Current().Name, name);
        const int strings = Current().StringCount;
        const int frets = Current().FretCount;
        for (int s = 0; s < kFingerboardStrings; ++s) {
            for (int f = 0; f < kFingerboardFrets; ++f) {
                EXPECT_EQ(Shown(s, f), (s < 3 || s < strings) && f <= frets)
                    << "string " << s + 1 << " fret " << f;
            }
        }
    }
}

TEST_F(FingerboardWindowTest, TheCapoShowsAtItsFretAndGoesAgain) {
    Choose("InstrumentCombo", "Ukulele");
    QWidget& capo = Picture("Picture2");
    EXPECT_FALSE(capo.isVisibleTo(&Fingerboard()));
    Choose("CapoCombo", "5");
    ASSERT_EQ(app.f.tavlo.instruments.CurrentCapo, 5);
    EXPECT_TRUE(capo.isVisibleTo(&Fingerboard()));
    const TwipsArea area = *CapoArea(5, 4);
    EXPECT_EQ(capo.geometry(), TwipsRect(area.left, area.top, area.width, area.height));
    Choose("CapoCombo", "0");
    EXPECT_FALSE(capo.isVisibleTo(&Fingerboard()));
}

// A dot is a white disc in the middle of its fret's space; the frets without
// one show the wood there. The ukulele's dots differ from the guitar's at 9
// and 10, and its neck ends at fret 15.
TEST_F(FingerboardWindowTest, DotsShowOnTheFretsOfTheInstrument) {
    for (const char* name : {"Guitar", "Ukulele"}) {
        SCOPED_TRACE(name);
        Choose("InstrumentCombo", name);
        const QImage neck = Neck();
        for (int f = 1; f <= kFingerboardFrets - 1; ++f) {
            const TwipsArea dot = FretDotArea(f, Current().StringCount);
            const QPoint centre = TwipsRect(dot.left, dot.top, dot.width, dot.height).center();
            const bool dotted =
                f <= Current().FretCount && Current().Dots[static_cast<std::size_t>(f - 1)] == 1;
            EXPECT_EQ(neck.pixelColor(centre) == QColor(Qt::white), dotted) << "fret " << f;
        }
    }
}

// Left-handed, the nut stands on the right and the frets count to the left;
// a click still fingers the string and fret under the pointer.
TEST_F(FingerboardWindowTest, LeftHandedMirrorsTheNeckAndClicksFingerWhatIsUnderThePointer) {
    Tavlo& tavlo = app.f.tavlo;
    Choose("CapoCombo", "2");
    GeneralOptionsForm options(tavlo, &app.Main());
    options.show();
    ASSERT_FALSE(options.LeftHandedCheck()->isChecked());
    options.LeftHandedCheck()->click();
    ASSERT_TRUE(tavlo.player.LeftHanded);

    QWidget& neck = Picture("Picture1");
    for (auto [s, f] : {std::pair{1, 3}, std::pair{5, 7}, std::pair{0, 0}}) {
        const TwipsArea area = MirroredForHand(StringLabelArea(s, f), true);
        const QPoint centre = TwipsRect(area.left, area.top, area.width, area.height).center();
        QWidget* under = neck.childAt(centre);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->objectName(), QString("String%1(%2)").arg(s + 1).arg(f));
        QTest::mouseClick(under, Qt::LeftButton);
    }
    EXPECT_EQ(tavlo.fingering.Fret[1], 3);
    EXPECT_EQ(tavlo.fingering.Fret[5], 7);

    // The fret-3 dot and the capo lie where the mirror puts them.
    const TwipsArea dot = MirroredForHand(FretDotArea(3, 6), true);
    EXPECT_EQ(Neck().pixelColor(TwipsRect(dot.left, dot.top, dot.width, dot.height).center()),
              QColor(Qt::white));
    const TwipsArea capo = MirroredForHand(*CapoArea(2, 6), true);
    EXPECT_EQ(Picture("Picture2").geometry(),
              TwipsRect(capo.left, capo.top, capo.width, capo.height));
    // The arrow that moves the grip towards the nut points at it.
    EXPECT_EQ(Fingerboard().findChild<QPushButton*>("ChordDownCommand")->text(), ">");

    options.LeftHandedCheck()->click();
    const TwipsArea right = StringLabelArea(1, 3);
    EXPECT_EQ(Fingerboard().findChild<QWidget*>("String2(3)")->geometry(),
              TwipsRect(right.left, right.top, right.width, right.height));
}

}  // namespace
}  // namespace tavlo::test
