// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: the picture alone while the program starts, and the
// About box with its notice and OK button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavlo {

class LogonForm : public QDialog {
    Q_OBJECT
  public:
    enum class Use { Splash, About };

    explicit LogonForm(Use use, QWidget* parent = nullptr);

    QLabel* InformationLabel() const { return informationLabel_; }
    QPushButton* OkButton() const { return command1_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ApplyLayout();

    QLabel* informationLabel_;
    QPushButton* command1_;
};

}  // namespace tavlo
