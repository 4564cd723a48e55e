// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of the numbered messages: text, code, system error description
// and the choice not to see the message again.

#include <QDialog>

#include "state/interfaces.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tavlo {

class MessageForm : public QDialog {
    Q_OBJECT
  public:
    explicit MessageForm(const MessageDialogContent& content, QWidget* parent = nullptr);

    // True when the user closed the dialog with "Don't show this message again." checked.
    bool DontShowAgain() const;

    QLabel* MessageLabel() const { return messageLabel_; }
    QLabel* CodeLabel() const { return codeLabel_; }
    QLabel* ErrorLabel() const { return errorLabel_; }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* Command1() const { return command1_; }

  public slots:
    // The only way out is OK; Escape counts as OK.
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* AddCaption(const QString& text, const QRect& place);
    QLabel* AddField(const QString& text, const QRect& place);

    QLabel* messageLabel_;
    QLabel* codeLabel_;
    QLabel* errorLabel_;
    QCheckBox* check1_;
    QPushButton* command1_;
};

}  // namespace tavlo
