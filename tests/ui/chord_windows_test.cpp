// SPDX-License-Identifier: GPL-3.0-or-later
// The fingerboard and the chord window as a player uses them: clicks on the
// labels, the lists of the chord window, the Diagram Layout dialog and the
// clipboard, on the windows that open at start-up.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "ui/chord_chart_painter.h"
#include "ui/chord_view_windows.h"
#include "ui/diagram_form.h"
#include "ui/fingerboard_form.h"
#include "ui/toolbar.h"
#include "ui/twips.h"
#include "views/fingerboard_geometry.h"

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

class ChordWindowsTest : public ::testing::Test {
  protected:
    FrameFixture app;

    // Starting the application opens both chord windows, which every test here uses.
    void SetUp() override { ASSERT_TRUE(app.Start()); }

    FingerboardForm& Fingerboard() { return app.frame->ChordWindows().Fingerboard(); }
    DiagramForm& Diagram() { return app.frame->ChordWindows().Diagram(); }
    template <typename T>
    T& Control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QWidget& LabelWidget(int s, int f) {
        // Object names number strings from one and frets as given. For example, s = 1 and f = 3
        // give "String2(3)".
        return Control<QWidget>(Fingerboard(), QString("String%1(%2)").arg(s + 1).arg(f).toUtf8());
    }
    // Fingers a grip by left clicks, from the first string ("x32010").
    void ClickGrip(const std::string& frets) {
        // Each character is a single-digit fret, converted by subtracting '0'. An 'x' is skipped,
        // so that string stays unfingered.
        for (int s = 0; s < static_cast<int>(frets.size()); ++s) {
            if (frets[static_cast<std::size_t>(s)] != 'x') {
                QTest::mouseClick(&LabelWidget(s, frets[static_cast<std::size_t>(s)] - '0'),
                                  Qt::LeftButton);
            }
        }
    }
    void Choose(QComboBox& combo, int index) {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand to act like a player's pick.
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }
    std::string Text(QWidget& window, const char* name) {
        return Control<QLabel>(window, name).text().toStdString();
    }
};

TEST_F(ChordWindowsTest, BothWindowsOpenAtTheirStoredPlaces) {
    const Tavlo& tavlo = app.f.tavlo;
    EXPECT_TRUE(Fingerboard().isVisible());
    EXPECT_TRUE(Diagram().isVisible());
    EXPECT_TRUE(tavlo.windows.FingerboardWindowOpen);
    EXPECT_TRUE(tavlo.windows.DiagramWindowOpen);
    // The fingerboard lies exactly at its stored place, given in twips.
    EXPECT_EQ(Fingerboard().frameGeometry().topLeft(), TwipsPoint(0, 1800));
    // Moved only as far as needed to lie on the screen.
    EXPECT_EQ(Diagram().frameGeometry().top(), TwipsToPixels(1800));
    EXPECT_LE(Diagram().frameGeometry().left(), TwipsToPixels(9900));
    EXPECT_LE(Diagram().frameGeometry().right(), Diagram().screen()->geometry().right());
    EXPECT_EQ(Fingerboard().windowTitle(), "Fingerboard: Guitar, tuned E A D G B E ");
    EXPECT_EQ(Diagram().windowTitle(), "Chord");
    // Each window is shown once during start-up.
    EXPECT_EQ(app.LogLinesStartingWith("Showing Fingerboard Window").size(), 1u);
    EXPECT_EQ(app.LogLinesStartingWith("Showing Chord Diagram Window").size(), 1u);
    EXPECT_EQ(Text(Diagram(), "Label1"), "Cannot resolve chord name");
}

TEST_F(ChordWindowsTest, TheCentreOfEachSpecifiedRectangleHitsItsControl) {
    // Six strings by frets 0 to 17. Each label occupies 360 by 255 twips from its StringLabelArea
    // corner, and the centre of that area must hit the label.
    for (int s = 0; s < 6; ++s) {
        for (int f = 0; f < 18; ++f) {
            const QRect area =
                TwipsRect(StringLabelArea(s, f).left, StringLabelArea(s, f).top, 360, 255);
            EXPECT_EQ(Fingerboard().childAt(area.center()), &LabelWidget(s, f)) << s << "," << f;
        }
    }
    struct Spot {
        const char* name;
        double left, top, width, height;
    };
    // Left, top, width and height in twips. In the last three, 2040 is added to the left edge.
    const Spot diagramSpots[] = {
        {"DiagramPictureBox", 60, 75, 1905, 2565},
        {"Combo2", 2160, 1440, 2415, 300},
        {"TemplateCheck", 2160, 1920, 1200, 255},
        {"BassCheck", 3360, 1920, 1320, 255},
        {"SharpCheck", 4680, 1920, 2055, 255},
        {"Combo1", 2160, 2325, 2415, 300},
        {"ExIntervalsLabel", 4680, 2370, 2055, 255},
        {"Label1", 60, 2745, 6675, 255},
        {"KeyCombo", 2040 + 120, 600, 735, 300},
        {"ChordCombo", 2040 + 2640, 600, 1935, 300},
        {"CopyTemplateFromChordCommand", 2040 + 3480, 300, 1080, 255},
    };
    for (const Spot& spot : diagramSpots) {
        const QPoint centre = TwipsRect(spot.left, spot.top, spot.width, spot.height).center();
        QWidget* hit = Diagram().childAt(centre);
        QWidget* want = &Control<QWidget>(Diagram(), spot.name);
        // A point inside a compound control may hit one of its child widgets, so a descendant of
        // the wanted control also counts.
        EXPECT_TRUE(hit == want || want->isAncestorOf(hit)) << spot.name;
    }
    for (const char* name :
         {"OpenCommand", "MuffleCommand", "ChordDownCommand", "ChordUpCommand"}) {
        EXPECT_EQ(Control<QPushButton>(Fingerboard(), name).size(), TwipsSize(255, 255)) << name;
    }
}

TEST_F(ChordWindowsTest, ClickingLabelsFingersAndNamesTheChord) {
    // String 0 stays muted; the others are fingered at frets 3, 2, 0, 1 and 0.
    ClickGrip("x32010");
    const Tavlo& tavlo = app.f.tavlo;
    EXPECT_EQ(tavlo.fingering.Fret[1], 3);
    EXPECT_EQ(Control<QComboBox>(Diagram(), "Combo1").currentText(), "C");
    EXPECT_EQ(Text(Diagram(), "Label1"), "C = C major = C E G ");
    EXPECT_EQ(Text(Diagram(), "ExIntervalsLabel"), "");
    // Template C major: every fingered note belongs to it.
    EXPECT_EQ(Fingerboard().LabelState(1, 3),
              (FingerboardLabel{"C", LabelInk::Green, LabelFill::Black}));
    EXPECT_EQ(Fingerboard().LabelState(0, 0),
              (FingerboardLabel{"X", LabelInk::Red, LabelFill::None}));
    // A fingered note outside the template is red.
    QTest::mouseClick(&LabelWidget(4, 3), Qt::LeftButton);  // D on the B string
    EXPECT_EQ(Fingerboard().LabelState(4, 3).ink, LabelInk::Red);
    // The template remains C major after the extra note is added.
    EXPECT_EQ(Control<QLabel>(Diagram(), "TemplateNote(0)").text(), "C");
}

TEST_F(ChordWindowsTest, TheRightButtonOnlySounds) {
    QTest::mouseClick(&LabelWidget(1, 3), Qt::RightButton);
    // The right button does not finger anything: the string stays at -1 and its label has no fill.
    EXPECT_EQ(app.f.tavlo.fingering.Fret[1], -1);
    EXPECT_EQ(Fingerboard().LabelState(1, 3).fill, LabelFill::None);
}

TEST_F(ChordWindowsTest, MatchModeAndResultListLogAndRedraw) {
    ClickGrip("x32x3x");  // C E D: no exact three-note type, an add9 without its fifth
    EXPECT_EQ(Text(Diagram(), "Label1"), "Cannot resolve chord name");
    QComboBox& modes = Control<QComboBox>(Diagram(), "Combo2");
    Choose(modes, 1);
    EXPECT_EQ(app.LogLinesStartingWith("Setting scanned chord selection: Mode = ").back(),
              "Setting scanned chord selection: Mode = Match loosely (list item  1)");
    QComboBox& results = Control<QComboBox>(Diagram(), "Combo1");
    ASSERT_GT(results.count(), 0);
    // Loose matching names the grip Cadd9 and reports the missing fifth.
    EXPECT_EQ(results.currentText(), "Cadd9");
    EXPECT_EQ(Text(Diagram(), "ExIntervalsLabel"), "Missing intervals:  5");
    Choose(modes, 2);
    // Mode 2 offers more than one result, so the second one can be chosen.
    ASSERT_GT(results.count(), 1);
    Choose(results, 1);
    const std::string chosen = results.itemText(1).toStdString();
    EXPECT_EQ(app.LogLinesStartingWith("Setting scanned chord selection: Chord = ").back(),
              "Setting scanned chord selection: Chord = " + chosen + " (list item  1)");
    EXPECT_EQ(app.f.tavlo.scan.SelectedScanResult, 1);
    // rfind with a start position of 0 tests whether the label begins with the chosen name.
    EXPECT_EQ(Text(Diagram(), "Label1").rfind(chosen + " = ", 0), 0u);
    // The chart's title follows the choice.
    const auto& elements = Diagram().ChartElements();
    ASSERT_FALSE(elements.empty());
    // The last element is expected to be the title text. If it is not, std::get throws and gtest
    // reports the exception.
    EXPECT_EQ(std::get<ChartText>(elements.back()).text, chosen);
}

// The fifth mode is offered, and its text is read whole in the closed list.
TEST_F(ChordWindowsTest, TheRankedModeIsChosenAndItsTextFits) {
    ClickGrip("3330xx");  // G C F G
    QComboBox& modes = Control<QComboBox>(Diagram(), "Combo2");
    // Five modes are offered; index 4 is the last one.
    ASSERT_EQ(modes.count(), 5);
    Choose(modes, 4);
    EXPECT_EQ(app.LogLinesStartingWith("Setting scanned chord selection: Mode = ").back(),
              "Setting scanned chord selection: Mode = Match as players name it (list item  4)");
    EXPECT_EQ(Control<QComboBox>(Diagram(), "Combo1").currentText(), "Csus4 (G)");
    QStyleOptionComboBox option;
    option.initFrom(&modes);
    // The edit field of the closed combo is where the current text is shown; every mode's text
    // must fit its width.
    const QRect field = modes.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &modes);
    for (int i = 0; i < modes.count(); ++i) {
        EXPECT_LE(modes.fontMetrics().horizontalAdvance(modes.itemText(i)), field.width())
            << modes.itemText(i).toStdString();
    }
}

TEST_F(ChordWindowsTest, TemplateOffShowsNoneAndWhiteNotes) {
    ClickGrip("x32010");
    QCheckBox& box = Control<QCheckBox>(Diagram(), "TemplateCheck");
    ASSERT_TRUE(box.isChecked());
    box.click();
    // With the template off, the frame title reads None, the key cannot be chosen and the fingered
    // notes turn white.
    EXPECT_EQ(Control<QGroupBox>(Diagram(), "TemplateFrame").title(), "Template: None");
    EXPECT_FALSE(Control<QComboBox>(Diagram(), "KeyCombo").isEnabled());
    EXPECT_EQ(Fingerboard().LabelState(1, 3).ink, LabelInk::White);
    EXPECT_EQ(app.LogLinesStartingWith("Setting chord template: TemplateMode").back(),
              "Setting chord template: TemplateMode = TemplateNone");
}

TEST_F(ChordWindowsTest, FingerboardButtonsChangeTheWholeGrip) {
    Control<QPushButton>(Fingerboard(), "OpenCommand").click();
    // OpenCommand plays all six strings open.
    EXPECT_EQ(Text(Diagram(), "Label1"), "Em11(no9) = E minor eleventh without ninth = E G B D A ")
        << "open strings E A D G B E";
    ClickGrip("x32010");
    // ChordUp raises every fingered fret by one, so the fret of 3 becomes 4. Muffle then sets it
    // to -1 and the label at fret 0 shows "X".
    Control<QPushButton>(Fingerboard(), "ChordUpCommand").click();
    EXPECT_EQ(app.f.tavlo.fingering.Fret[1], 4);
    Control<QPushButton>(Fingerboard(), "MuffleCommand").click();
    EXPECT_EQ(app.f.tavlo.fingering.Fret[1], -1);
    EXPECT_EQ(Fingerboard().LabelState(1, 0).text, "X");
}

TEST_F(ChordWindowsTest, ClosingAndReopeningFromTheWindowMenu) {
    // The window is moved before closing, so the stored Left and Top (in twips) are those of the
    // closed window.
    Diagram().move(TwipsPoint(3000, 4500));
    Diagram().close();
    Tavlo& tavlo = app.f.tavlo;
    EXPECT_FALSE(tavlo.windows.DiagramWindowOpen);
    EXPECT_EQ(tavlo.windows.DiagramLeft, 3000);
    EXPECT_EQ(tavlo.windows.DiagramTop, 4500);
    // Closed, it ignores its updates; the state stays current.
    ClickGrip("x32010");
    // While the window is closed, the scan still updates the state but the window keeps its old
    // label. Reopening redraws it.
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "C");
    EXPECT_EQ(Text(Diagram(), "Label1"), "Cannot resolve chord name");

    app.Main().Menu().chordsWindow->trigger();
    EXPECT_TRUE(Diagram().isVisible());
    EXPECT_TRUE(tavlo.windows.DiagramWindowOpen);
    EXPECT_EQ(Diagram().frameGeometry().topLeft(), TwipsPoint(3000, 4500));
    EXPECT_EQ(Text(Diagram(), "Label1"), "C = C major = C E G ");
    // One showing at start-up and one at reopening.
    EXPECT_EQ(app.LogLinesStartingWith("Showing Chord Diagram Window").size(), 2u);

    Fingerboard().close();
    EXPECT_FALSE(tavlo.windows.FingerboardWindowOpen);
    app.Main().Menu().fingerboardWindow->trigger();
    EXPECT_TRUE(tavlo.windows.FingerboardWindowOpen);
    // The grip survived closing the fingerboard, so its label shows C again after reopening.
    EXPECT_EQ(Fingerboard().LabelState(1, 3).text, "C");
}

TEST_F(ChordWindowsTest, ChartPressIsLogged) {
    QTest::mouseClick(&Control<QWidget>(Diagram(), "DiagramPictureBox"), Qt::LeftButton);
    EXPECT_EQ(app.LogLinesStartingWith("Sounding chord").back(),
              "Sounding chord (chord diagram clicked)");
}

TEST_F(ChordWindowsTest, CopyDiagramPutsASharpPictureOnTheClipboard) {
    ClickGrip("x32010");
    // The loop runs once with the chord window open and once with it closed. Both copies must have
    // twice the picture size.
    const QSize twice = ChordChartPictureSize() * 2;
    for (bool windowOpen : {true, false}) {
        if (!windowOpen) Diagram().close();
        QGuiApplication::clipboard()->clear();
        app.Main().Menu().copyDiagram->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(image.isNull()) << windowOpen;
        EXPECT_EQ(image.size(), twice);
        // The chart was drawn: black pixels on white.
        EXPECT_EQ(image.pixelColor(1, image.height() - 2), QColor(Qt::white));
        bool black = false;
        for (int y = 0; y < image.height() && !black; ++y) {
            black = image.pixelColor(image.width() / 3, y).value() < 60;
        }
        EXPECT_TRUE(black) << windowOpen;
    }
}

// The picture on the clipboard is the chart the chord window holds, drawn
// at twice its size, also after the grip changed.
TEST_F(ChordWindowsTest, TheClipboardPictureIsTheChartOfTheWindow) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The expected image is scaled by the screen's pixel ratio, falling back to 1 when there is no
    // screen.
    const qreal density = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "C major" : "D on the B string");
        if (step == 0) ClickGrip("x32010");
        if (step == 1) QTest::mouseClick(&LabelWidget(4, 3), Qt::LeftButton);
        QImage held(ChordChartPictureSize() * 2 * density, QImage::Format_RGB32);
        held.fill(Qt::white);
        {
            QPainter painter(&held);
            PaintChartElements(painter, QRectF(QPointF(0, 0), QSizeF(held.size())),
                               Diagram().ChartElements());
        }
        QGuiApplication::clipboard()->clear();
        app.Main().Menu().copyDiagram->trigger();
        const QImage copied =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(copied, held);
    }
}

TEST_F(ChordWindowsTest, DiagramLayoutOkLogsFiveSettingsAndRedraws) {
    WhenModalShows([](QWidget* dialog) {
        // The OK button's text changes to "Exit" once the settings have been changed. Clicking it
        // applies and logs the settings.
        EXPECT_EQ(dialog->windowTitle(), "Diagram Layout");
        auto* ok = dialog->findChild<QPushButton*>("SaveCommand");
        EXPECT_EQ(ok->text(), "OK");
        dialog->findChild<QCheckBox*>("TuningCheck")->click();
        dialog->findChild<QRadioButton*>("FretRadio(2)")->click();
        EXPECT_EQ(ok->text(), "Exit");
        ok->click();
    });
    app.Main().Menu().diagramLayout->trigger();
    // All five settings are logged in this order. Toggling the tuning box gives 0, and
    // FretRadio(2) gives a range of 7.
    EXPECT_EQ(app.LogLinesStartingWith("Setting diagram option: "),
              (Lines{"Setting diagram option: DiagramTuningFlag =  0",
                     "Setting diagram option: DiagramPlayedNotesFlag = -1",
                     "Setting diagram option: DiagramCapoPositionFlag = -1",
                     "Setting diagram option: DiagramChordPositionFlag = -1",
                     "Setting diagram option: DiagramRange =  7"}));
    const auto& elements = Diagram().ChartElements();
    int fretLines = 0;
    for (const ChartElement& e : elements) {
        // Horizontal lines are counted, that is, lines with equal end heights: seven frets plus
        // the nut make eight.
        if (const auto* line = std::get_if<ChartLine>(&e); line && line->y1 == line->y2)
            ++fretLines;
    }
    EXPECT_EQ(fretLines, 7 + 1);  // seven fret lines and the nut
}

TEST_F(ChordWindowsTest, DiagramLayoutApplyStaysAfterCancel) {
    WhenModalShows([](QWidget* dialog) {
        dialog->findChild<QRadioButton*>("FretRadio(1)")->click();
        // Apply commits FretRadio(1), a range of 6, and Cancel does not undo it. Nothing is logged
        // on this path.
        dialog->findChild<QPushButton*>("ApplyCommand")->click();
        dialog->findChild<QPushButton*>("CancelCommand")->click();
    });
    app.Main().Menu().diagramLayout->trigger();
    EXPECT_EQ(app.f.tavlo.diagram.DiagramRange, 6);
    EXPECT_TRUE(app.LogLinesStartingWith("Setting diagram option: ").empty());

    WhenModalShows([](QWidget* dialog) {
        // Without Apply, Cancel discards FretRadio(2), so the range stays at 6.
        dialog->findChild<QRadioButton*>("FretRadio(2)")->click();
        dialog->findChild<QPushButton*>("CancelCommand")->click();
    });
    app.Main().Menu().diagramLayout->trigger();
    EXPECT_EQ(app.f.tavlo.diagram.DiagramRange, 6);
}

}  // namespace
}  // namespace tavlo::test
