// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The General Options dialog: note names with sharps only, or spelled by
// their intervals, or as players write them, and the left-handed neck. Each choice takes effect at
// once; "Close" closes.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tavlo {

struct Tavlo;

class GeneralOptionsForm : public QDialog {
    Q_OBJECT
  public:
    GeneralOptionsForm(Tavlo& tavlo, QWidget* parent);

    QRadioButton* SharpOption() const { return sharpOption_; }
    QRadioButton* FlatOption() const { return flatOption_; }
    QCheckBox* PlayerSpellingCheck() const { return playerSpellingCheck_; }
    QCheckBox* LeftHandedCheck() const { return leftHandedCheck_; }
    QPushButton* CloseCommand() const { return command1_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Tavlo& tavlo_;
    bool opened_ = false;
    QGroupBox* frame_ = nullptr;
    QRadioButton* sharpOption_ = nullptr;
    QRadioButton* flatOption_ = nullptr;
    QCheckBox* playerSpellingCheck_ = nullptr;
    QCheckBox* leftHandedCheck_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace tavlo
