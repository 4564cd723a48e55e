// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord name prompt ("Chord Workshop"): a chord type's name and
// description. It closes only through "OK", and only with texts the chords
// file can hold.

#include <QDialog>
#include <string>

#include "state/chord_workshop.h"

class QLineEdit;
class QPushButton;

namespace tavlo {

class Prompts;

class ChordNameForm : public QDialog {
    Q_OBJECT
  public:
    ChordNameForm(const std::string& name, const std::string& description, Prompts& prompts,
                  QWidget* parent = nullptr);

    std::string Name() const;
    std::string Description() const;
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QPushButton* CommandOK() const { return commandOk_; }

  public slots:
    void reject() override {}  // no close box, and Escape does not close it either

  private:
    void TryAccept();

    Prompts& prompts_;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* commandOk_ = nullptr;
};

// AskChordName through the prompt window.
class QtChordNamePrompt : public ChordNamePrompt {
  public:
    QtChordNamePrompt(Prompts& prompts, QWidget* parent) : prompts_(prompts), parent_(parent) {}
    void AskChordName(std::string& name, std::string& description) override;

  private:
    Prompts& prompts_;
    QWidget* parent_;
};

}  // namespace tavlo
