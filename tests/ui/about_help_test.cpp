// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and the help window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "base/version.h"
#include "frame_fixture.h"
#include "ui/help_window.h"
#include "ui/logon_form.h"

namespace tavlo::test {
namespace {

// Neither form is shown. isVisibleTo checks visibility relative to the form, which works without
// showing it.
TEST(LogonFormTest, SplashShowsThePictureOnlyAndAboutAddsNoticeAndOk) {
    LogonForm splash(LogonForm::Use::Splash);
    LogonForm about(LogonForm::Use::About);
    EXPECT_FALSE(splash.InformationLabel()->isVisibleTo(&splash));
    EXPECT_FALSE(splash.OkButton()->isVisibleTo(&splash));
    EXPECT_TRUE(about.InformationLabel()->isVisibleTo(&about));
    EXPECT_TRUE(about.OkButton()->isVisibleTo(&about));
    EXPECT_EQ(about.OkButton()->text(), "OK");
    // The notice and the button lie inside the picture.
    EXPECT_TRUE(about.rect().contains(about.OkButton()->geometry()));
    EXPECT_TRUE(about.rect().contains(about.InformationLabel()->geometry()));
    EXPECT_EQ(splash.size(), about.size());
}

TEST(LogonFormTest, AboutNamesTheVersionAndTheLicence) {
    LogonForm about(LogonForm::Use::About);
    const QString notice = about.InformationLabel()->text();
    // The notice must begin with the program name and kVersion followed by a space.
    EXPECT_TRUE(notice.startsWith(QString("Tavlo %1 ").arg(kVersion))) << notice.toStdString();
    EXPECT_TRUE(notice.contains("GPL-3.0-or-later")) << notice.toStdString();
}

TEST(AboutTest, ShowsModallyUntilOk) {
    FrameFixture app;
    ASSERT_TRUE(app.Start());
    bool noticeShown = false;
    // Runs while the About box is modal: it records whether the notice is visible, then clicks OK.
    WhenModalShows([&](QWidget* modal) {
        auto* about = qobject_cast<LogonForm*>(modal);
        ASSERT_NE(about, nullptr);
        noticeShown = about->InformationLabel()->isVisible();
        about->OkButton()->click();
    });

    app.Main().Menu().about->trigger();

    EXPECT_TRUE(noticeShown);
    // Counted after the About box has closed.
    EXPECT_EQ(app.LogLinesStartingWith("Showing Tavlo splash").size(), 2u);
}

TEST(HelpTest, OpensTheHelpFileAtItsContents) {
    FrameFixture app;
    // The help file is copied into the program folder before Start.
    app.f.dir.CopyDelivered("Tavlo.Hlp");
    ASSERT_TRUE(app.Start());

    app.Main().Menu().help->trigger();

    HelpWindow* help = app.frame->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The browser's source is the copy in the temporary folder.
    EXPECT_EQ(help->Browser()->source().toLocalFile().toStdString(),
              app.f.dir.file("Tavlo.Hlp").string());
    EXPECT_TRUE(help->Browser()->toPlainText().contains("Contents"));
    // No literal "<html>" in the plain text means the file was read as HTML, not shown as source.
    EXPECT_FALSE(help->Browser()->toPlainText().contains("<html>"));
    EXPECT_TRUE(app.f.prompts.questions.empty());
}

TEST(HelpTest, LinksAndContentsStayWithinTheHelpPage) {
    FrameFixture app;
    app.f.dir.CopyDelivered("Tavlo.Hlp");
    ASSERT_TRUE(app.Start());
    app.Main().Menu().help->trigger();
    QTextBrowser& browser = *app.frame->Help()->Browser();

    // Resolving a fragment against the current source keeps the same file and moves only to the
    // anchor.
    browser.setSource(browser.source().resolved(QUrl("#modes")));
    EXPECT_EQ(browser.source().fragment(), "modes");
    EXPECT_FALSE(browser.toPlainText().contains("<html>"));  // still read as HTML
    browser.home();
    EXPECT_FALSE(browser.toPlainText().contains("<html>"));
    // Backward history exists after the jump to "#modes" and the return home.
    EXPECT_TRUE(browser.isBackwardAvailable());
}

// No help file is copied. The failure must show as one exclamation box titled Tavlo, with no
// visible help window.
TEST(HelpTest, AMissingHelpFileIsReportedInABox) {
    FrameFixture app;
    ASSERT_TRUE(app.Start());

    app.Main().Menu().help->trigger();

    ASSERT_EQ(app.f.prompts.questions.size(), 1u);
    EXPECT_EQ(app.f.prompts.questions[0].icon, Icon::Exclamation);
    EXPECT_EQ(app.f.prompts.questions[0].title, "Tavlo");
    EXPECT_TRUE(app.frame->Help() == nullptr || !app.frame->Help()->isVisible());
}

}  // namespace
}  // namespace tavlo::test
