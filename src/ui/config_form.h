// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Diagram Layout" dialog: what the chord chart shows besides its grid
// and markers, and how many fret spaces it spans.

#include <QDialog>
#include <array>

#include "state/diagram_layout.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace tavlo {

struct Tavlo;

class ConfigForm : public QDialog {
    Q_OBJECT
  public:
    ConfigForm(Tavlo& tavlo, QWidget* parent = nullptr);

    // Shows the dialog modally, centred on the screen.
    int exec() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    DiagramLayoutChoice Choice() const;
    void Apply();
    void Save();
    void MarkChanged();

    Tavlo& tavlo_;
    QCheckBox* tuningCheck_ = nullptr;
    QCheckBox* playedNotesCheck_ = nullptr;
    QCheckBox* capoPositionCheck_ = nullptr;
    QCheckBox* lowestFretCheck_ = nullptr;
    QCheckBox* chordPositionCheck_ = nullptr;
    std::array<QRadioButton*, 3> fretRadio_{};
    QPushButton* saveCommand_ = nullptr;
    bool closingByButton_ = false;
};

}  // namespace tavlo
