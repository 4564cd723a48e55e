// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fingerboard window: the neck of the current instrument with one
// clickable label per string and fret, the position dots, the capo and four
// buttons that change the whole grip.

#include <QWidget>
#include <array>
#include <vector>

#include "state/fingerboard_labels.h"
#include "state/fingerboard_window.h"

class QPushButton;

namespace tavlo {

struct Tavlo;
class FingerboardNeck;
class StringLabel;

class FingerboardForm : public QWidget {
    Q_OBJECT
  public:
    explicit FingerboardForm(Tavlo& tavlo);

    // The window's update operations; each does nothing while it is closed.
    void UpdateFingerboard();
    void UpdateFingering(int w);
    void ShowInstrumentSettings();
    void DrawFingerboardDots();
    void UpdateFingerboardLayout();

    // The label of string s (0 = String1) at fret f, and what it shows.
    StringLabel* Label(int s, int f) const;
    const FingerboardLabel& LabelState(int s, int f) const;

    // Loads the window as it is first shown: stored place, open flag, drawing.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool IsOpen() const;
    void BuildLabels();
    QPushButton* AddCommand(const char* name, const char* text, FingerboardCommand command);
    // Labels and commands where the hand puts them: mirrored for a left hand.
    void PlaceForHand(bool leftHanded);
    void ShowLabels();

    Tavlo& tavlo_;
    bool loaded_ = false;
    FingerboardNeck* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    std::array<std::array<StringLabel*, kFingerboardFrets>, kFingerboardStrings> labels_{};
    std::array<QPushButton*, 4> commands_{};  // O, X, chord down, chord up
    FingerboardLabelGrid grid_{};
};

}  // namespace tavlo
