// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// Creates a flat, auto-raised tool button and appends it to the row. The row is later installed in
// the window's layout, which gives the button its parent.
QToolButton* AddButton(QHBoxLayout* row, const QString& text, const QString& tip) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    row->addWidget(button);
    return button;
}

}  // namespace

// Qt::Window makes this a top-level window even when it has a parent. browser_ is created without
// a parent and is adopted when it is added to the layout.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    setObjectName("HelpWindow");
    setWindowTitle("Tavlo Help");
    setWindowIcon(HelpIcon());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    contents_ = AddButton(row, "&Contents", "Back to the contents");
    back_ = AddButton(row, "< &Back", "The page shown before");
    forward_ = AddButton(row, "&Forward >", "The next page");
    row->addStretch();
    // Both stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_->setObjectName("HelpBrowser");
    // Links to outside addresses open in the system's browser; links within the help stay in this
    // viewer.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(browser_);
    resize(TwipsSize(9600, 9000));

    connect(contents_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
}

// Refuses a missing or unreadable file and leaves the current page as it is.
bool HelpWindow::OpenContents(const QString& helpFile) {
    QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable()) return false;
    // Clearing history first keeps Back from leading into a file opened earlier. It also makes the
    // new file the source that Contents (home) returns to.
    browser_->clearHistory();
    // The file is HTML whatever its name says.
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    browser_->scrollToAnchor("contents");
    return true;
}

}  // namespace tavlo
