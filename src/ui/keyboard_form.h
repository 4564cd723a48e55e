// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard window: 44 piano keys showing where the fingered notes sound.
// A click on a key selects that pitch for the fingerboard's red marks.

#include <QWidget>
#include <array>
#include <string>

#include "views/keyboard_layout.h"

namespace tavlo {

struct Tavlo;

class KeyboardForm : public QWidget {
    Q_OBJECT
  public:
    explicit KeyboardForm(Tavlo& tavlo);

    // Both do nothing while the window is closed.
    void UpdateKeyboardFingering();
    void UpdateKeyboard();

    // Loads the window the first time it shows after being closed.
    void setVisible(bool visible) override;

    // What each key shows now, for tests and the timing harness.
    const std::array<std::string, kKeyboardKeys>& KeyNames() const { return names_; }
    KeyFill KeyFillOf(int key) const;
    // The octave the keys start in, as the instrument's register places them.
    int LowestOctave() const { return lowestOctave_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Load();
    void PaintKey(class QPainter& painter, int key) const;

    Tavlo& tavlo_;
    bool loaded_ = false;
    std::array<std::string, kKeyboardKeys> names_{};
    std::array<KeyFill, kKeyboardKeys> fills_{};
    int lowestOctave_ = kKeyboardRuleOctave;
};

}  // namespace tavlo
