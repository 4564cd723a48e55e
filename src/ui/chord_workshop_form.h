// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord workshop window ("Chord Workshop"): shows the core's
// ChordWorkshop and forwards every action to its handlers.

#include <QDialog>
#include <array>

#include "state/chord_workshop.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tavlo {

struct Tavlo;
class PanelLabel;

// A dialog that owns its own ChordWorkshop by value and exposes each control through a const
// getter, so callers can reach the widgets and read the workshop but cannot reseat either.
class ChordWorkshopForm : public QDialog {
    Q_OBJECT
  public:
    ChordWorkshopForm(Tavlo& tavlo, QWidget* parent = nullptr);

    // Returns a const reference to the member, so it stays valid only while this form exists.
    const ChordWorkshop& Workshop() const { return workshop_; }
    QComboBox* KeyCombo() const { return keyCombo_; }
    QComboBox* ModeCombo() const { return modeCombo_; }
    // n is cast to std::size_t and used with unchecked operator[], so it must lie in 0 to
    // kIntervalPanels minus 1; a negative n wraps to a huge index.
    PanelLabel* IntervalLabel(int n) const { return intervals_[static_cast<std::size_t>(n)]; }
    // Same rule as IntervalLabel, with i in 0 to kScalePanels minus 1.
    PanelLabel* ScaleLabel(int i) const { return scale_[static_cast<std::size_t>(i)]; }
    QRadioButton* ShowScaleChordsOption() const { return scaleOption_; }
    QRadioButton* ShowAllChordsOption() const { return allOption_; }
    QRadioButton* ShowIntervalsOption() const { return intervalsOption_; }
    QRadioButton* ShowNotesOption() const { return notesOption_; }
    QRadioButton* ShowSharpNotesOption() const { return sharpOption_; }
    QTableWidget* ChordWorkshopGrid() const { return grid_; }
    QPushButton* CommandAdd() const { return add_; }
    QPushButton* CommandModify() const { return modify_; }
    QPushButton* CommandRemove() const { return remove_; }
    QPushButton* SSCommand1() const { return sound_; }
    QPushButton* CommandCancel() const { return cancel_; }
    QPushButton* CommandOk() const { return ok_; }

  public slots:
    void reject() override;  // the close box and Escape leave like "Cancel" in Browse

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLists();
    void BuildPanels();
    void BuildOptions();
    void BuildGrid();
    void BuildCommands();
    void Show();
    void ShowGrid();
    void Leave(bool closes);

    // A reference, so the Tavlo passed to the constructor must outlive the form.
    Tavlo& tavlo_;
    ChordWorkshop workshop_;
    bool closed_ = false;
    QComboBox* keyCombo_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    // The empty braces set every slot to nullptr until the panels are built.
    std::array<PanelLabel*, kIntervalPanels> intervals_{};
    std::array<PanelLabel*, kScalePanels> scale_{};
    QRadioButton* scaleOption_ = nullptr;
    QRadioButton* allOption_ = nullptr;
    QRadioButton* intervalsOption_ = nullptr;
    QRadioButton* notesOption_ = nullptr;
    QRadioButton* sharpOption_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* modify_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* sound_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace tavlo
