// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notation window: the fingered notes on a treble staff, lowest string
// first, with the chord's name above and two buttons for the octave shift.

#include <QWidget>

#include "views/staff_layout.h"

class QLabel;
class QPushButton;

namespace tavlo {

struct Tavlo;

// Picture1: paints the staff drawing it is given, nothing else.
class StaffPicture : public QWidget {
    Q_OBJECT
  public:
    explicit StaffPicture(QWidget* parent);
    void SetDrawing(StaffDrawing drawing);
    const StaffDrawing& Drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    StaffDrawing drawing_;
};

class ScoreForm : public QWidget {
    Q_OBJECT
  public:
    explicit ScoreForm(Tavlo& tavlo);

    // Redraws the staff; nothing while the window is closed.
    void UpdateNotation();

    // Loads the window the first time it shows after being closed.
    void setVisible(bool visible) override;

    StaffPicture* Picture() const { return picture_; }
    QPushButton* OctaveDownCommand() const { return octaveDown_; }
    QPushButton* OctaveUpCommand() const { return octaveUp_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Load();

    Tavlo& tavlo_;
    bool loaded_ = false;
    StaffPicture* picture_ = nullptr;
    QPushButton* octaveDown_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* octaveUp_ = nullptr;
};

}  // namespace tavlo
