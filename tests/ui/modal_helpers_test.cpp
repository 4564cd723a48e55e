// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers that answer dialogs for the widget tests: a wrong answer must
// end in a failure, never in a dialog that waits for ever.

#include <gtest/gtest.h>

#include <QDialog>

#include "frame_fixture.h"

namespace tavlo::test {
namespace {

TEST(WhenModalShowsTest, ClosesADialogItsActionLeftOpen) {
    QDialog dialog;
    bool acted = false;
    WhenModalShows([&acted](QWidget*) { acted = true; });  // answers nothing

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(acted);
}

TEST(WhenModalShowsTest, LeavesADialogItsActionAnsweredAsAnswered) {
    QDialog dialog;
    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace tavlo::test
