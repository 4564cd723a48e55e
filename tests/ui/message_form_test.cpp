// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered-message dialog: its texts, its layout and its check box.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frame_fixture.h"
#include "state/messages.h"
#include "ui/message_form.h"
#include "ui/qt_prompts.h"
#include "ui/twips.h"

namespace tavlo::test {
namespace {

// The last field decides whether the check box can be used: with false, as here,
// ShowsTheTextsItIsGiven and ASystemErrorCannotBeSilenced find Check1 disabled, so this message
// can never be silenced.
const MessageDialogContent kWorkspaceFailure{"A problem occurred", " 205",
                                             "Tavlo.ini: No such file or directory", false};
// With true the check box is enabled, so CheckedAndConfirmedSilencesTheMessage can tick it.
const MessageDialogContent kNoMidi{"Tavlo requires a Midi device", " 102", "< none >", true};

std::string Text(const QLabel* label) {
    return label->text().toStdString();
}

TEST(MessageFormTest, ShowsTheTextsItIsGiven) {
    MessageForm form(kWorkspaceFailure);
    EXPECT_EQ(Text(form.MessageLabel()), "A problem occurred");
    EXPECT_EQ(Text(form.CodeLabel()), " 205");
    EXPECT_EQ(Text(form.ErrorLabel()), "Tavlo.ini: No such file or directory");
    EXPECT_EQ(form.Check1()->text(), "Don't show this message again.");
    EXPECT_EQ(form.Command1()->text(), "OK");
    EXPECT_TRUE(form.Command1()->isDefault());
    EXPECT_TRUE(form.windowTitle().isEmpty());
}

TEST(MessageFormTest, KeepsItsLayoutInTwips) {
    MessageForm form(kNoMidi);
    // Each size is given in twips and turned into pixels at fifteen twips per pixel, so 5865 ×
    // 2970 comes out as 391 × 198.
    EXPECT_EQ(form.size(), TwipsSize(5865, 2970));
    EXPECT_EQ(form.MessageLabel()->geometry(), TwipsRect(1080, 240, 4695, 975));
    EXPECT_EQ(form.CodeLabel()->geometry(), TwipsRect(1080, 1560, 1095, 255));
    EXPECT_EQ(form.ErrorLabel()->geometry(), TwipsRect(1080, 2160, 4695, 255));
    EXPECT_EQ(form.Check1()->geometry(), TwipsRect(1080, 2640, 2655, 255));
    EXPECT_EQ(form.Command1()->geometry(), TwipsRect(4560, 2520, 1215, 375));
}

TEST(MessageFormTest, ASystemErrorCannotBeSilenced) {
    MessageForm form(kWorkspaceFailure);
    form.show();
    EXPECT_FALSE(form.Check1()->isEnabled());
    form.Check1()->setChecked(true);  // even when forced
    QTest::mouseClick(form.Command1(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.DontShowAgain());
}

// The check box is ticked by a real click, which only works if it is enabled.
TEST(MessageFormTest, CheckedAndConfirmedSilencesTheMessage) {
    MessageForm form(kNoMidi);
    form.show();
    ASSERT_TRUE(form.Check1()->isEnabled());
    QTest::mouseClick(form.Check1(), Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_Escape);  // Escape counts as OK
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.DontShowAgain());
}

// From ShowMessage through the dialog on screen and back into the flags.
TEST(MessageFormTest, ShowMessageOnScreenSilencesForTheRun) {
    // QtPrompts is attached so that ShowMessage opens the real MessageForm and not a scripted
    // answer.
    TavloFixture f;
    QtPrompts prompts;
    f.tavlo.prompts = &prompts;
    CreateMessageTable(f.tavlo);
    // Every flag starts as true so the message is shown at all; the test then watches index 2 turn
    // false.
    f.tavlo.messages.MessageShowFlags.fill(true);
    std::string code;
    // This is armed before ShowMessage because the dialog runs its own event loop and ShowMessage
    // does not return until it closes. The timer fires inside that loop and answers the dialog.
    WhenModalShows([&](QWidget* modal) {
        auto* form = qobject_cast<MessageForm*>(modal);
        ASSERT_NE(form, nullptr);
        code = Text(form->CodeLabel());
        form->Check1()->setChecked(true);
        form->Command1()->click();
    });

    // Message 2 is shown with the code " 102", the same code the MIDI-off start-up reports.
    ShowMessage(f.tavlo, 2, "");

    EXPECT_EQ(code, " 102");
    EXPECT_FALSE(f.tavlo.messages.MessageShowFlags[2]);
}

}  // namespace
}  // namespace tavlo::test
