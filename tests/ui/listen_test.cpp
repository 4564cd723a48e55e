// SPDX-License-Identifier: GPL-3.0-or-later
// The Listen button of the chord window. Its microphone path runs where a
// sound server is at hand: tests/ui/listen_microphone_test.sh starts one
// with a null sink, whose monitor is the default input, and plays a
// rendered strum into it while the button listens.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>

#include "frame_fixture.h"
#include "ui/chord_view_windows.h"
#include "ui/diagram_form.h"
#include "ui/listen_button.h"
#include "ui/toolbar.h"

namespace tavlo::test {
namespace {

class ListenTest : public ::testing::Test {
  protected:
    FrameFixture app;

    void SetUp() override { ASSERT_TRUE(app.Start()); }
    ListenButton& Listen() { return *app.frame->ChordWindows().Diagram().Listen(); }
};

// With or without a device, the button and the menu entry agree, and a
// disabled button says why.
TEST_F(ListenTest, TheButtonSaysWhetherItCanListen) {
    Listen().CheckInput();
    QPushButton* button = Listen().Button();
    QAction* menu = app.Main().Menu().listen;
    EXPECT_EQ(button->text(), "Listen");
    EXPECT_EQ(menu->isEnabled(), button->isEnabled());
    if (!button->isEnabled()) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_EQ(menu->toolTip(), button->toolTip());
    }
}

TEST_F(ListenTest, AStrumFromTheMicrophoneBecomesTheFingering) {
    const char* strum = std::getenv("TAVLO_LISTEN_STRUM");
    if (strum == nullptr) GTEST_SKIP() << "needs the sound server of listen_microphone_test.sh";
    // The sound server's devices arrive a moment after Qt Multimedia connects.
    for (int i = 0; i < 50 && !Listen().Button()->isEnabled(); ++i) {
        Listen().CheckInput();
        if (!Listen().Button()->isEnabled()) QTest::qWait(100);
    }
    ASSERT_TRUE(Listen().Button()->isEnabled()) << Listen().Button()->toolTip().toStdString();
    app.Main().Menu().listen->trigger();
    EXPECT_EQ(Listen().Button()->text(), "Listening...");
    QProcess player;
    player.start("paplay", {QString::fromUtf8(strum)});
    bool metered = false;
    for (int i = 0; i < 40 && Listen().Button()->text() != "Listen"; ++i) {
        QTest::qWait(100);
        metered = metered || Listen().findChild<QProgressBar*>("ListenLevel")->value() > 0;
    }
    player.waitForFinished(5000);
    EXPECT_TRUE(metered) << "the level meter never moved";
    EXPECT_EQ(Listen().Button()->text(), "Listen");
    const auto& frets = app.f.tavlo.fingering.Fret;
    EXPECT_EQ(std::vector<int>(frets.begin(), frets.begin() + 6),
              (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    EXPECT_FALSE(app.LogLinesStartingWith("Listen: heard grip x32010").empty());
}

}  // namespace
}  // namespace tavlo::test
