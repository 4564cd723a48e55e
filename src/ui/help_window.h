// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own help viewer for Tavlo.Hlp, an HTML file delivered beside the program
// or in the installed shared folder.

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace tavlo {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens the help file at its contents page; false when the file cannot be read.
    bool OpenContents(const QString& helpFile);

    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
    QToolButton* contents_;
    QToolButton* back_;
    QToolButton* forward_;
};

}  // namespace tavlo
