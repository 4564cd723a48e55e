// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instrument workshop window ("Instrument Workshop"): shows the core's
// InstrumentWorkshop and forwards every action to its handlers.

#include <QDialog>
#include <array>

#include "state/instrument_workshop.h"

// Declared only, not included: the form stores pointers to these widgets and never needs their
// full types in this header.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavlo {

// Tavlo is only held by reference and the other two only by pointer, so declarations suffice here.
struct Tavlo;
class NeckPicture;
class PanelLabel;

// A modal dialog that keeps its own InstrumentWorkshop by value next to a reference to the Tavlo.
// The public getters expose the workshop read-only and each widget by raw pointer, so callers can
// inspect or drive the window without friend access.
class WorkshopForm : public QDialog {
    Q_OBJECT
  public:
    WorkshopForm(Tavlo& tavlo, QWidget* parent = nullptr);
    ~WorkshopForm() override;
    WorkshopForm(const WorkshopForm&) = delete;
    WorkshopForm& operator=(const WorkshopForm&) = delete;

    const InstrumentWorkshop& Workshop() const { return workshop_; }
    QComboBox* InstrumentCombo() const { return instrumentCombo_; }
    QComboBox* TuningCombo() const { return tuningCombo_; }
    QLineEdit* NumberOfStringsText() const { return stringsText_; }
    QLabel* NumberOfFretsText() const { return fretsText_; }
    QPushButton* NewInstrumentCommand() const { return newInstrument_; }
    QPushButton* DeleteInstrumentCommand() const { return deleteInstrument_; }
    QPushButton* NewTuningCommand() const { return newTuning_; }
    QPushButton* DeleteTuningCommand() const { return deleteTuning_; }
    QPushButton* TuneCommand() const { return tune_; }
    QPushButton* CancelCommand() const { return cancel_; }
    QPushButton* ExitCommand() const { return exit_; }
    // s must lie in 0..5, the size of strings_; the cast to size_t and std::array's operator[] do
    // not check it.
    PanelLabel* StringCommand(int s) const { return strings_[static_cast<std::size_t>(s)]; }
    // n lies in 0..11, one per entry of notes_.
    QPushButton* WorkshopNote(int n) const { return notes_[static_cast<std::size_t>(n)]; }
    // k must stay below kWorkshopDots, and OctaveMark's s below kMaxStrings.
    QCheckBox* Dot(int k) const { return dots_[static_cast<std::size_t>(k)]; }
    // A string's "8va" box, shown in tune mode in place of the dots.
    QCheckBox* OctaveMark(int s) const { return octaveMarks_[static_cast<std::size_t>(s)]; }
    QWidget* OctaveMarksPanel() const { return octaveMarksPanel_; }
    QSpinBox* RegisterBox() const { return register_; }
    QLabel* SoundingNames() const { return soundingNames_; }
    QWidget* TuningPanel() const { return tuningPanel_; }
    QLabel* CharacteristicsLabel() const { return characteristics_; }

  public slots:
    void reject() override;  // the close box and Escape count as "Cancel"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildNameRows();
    void BuildNeck();
    void BuildTuningPanel();
    void BuildDots();
    void BuildOctaveMarks();
    void BuildRegister(QWidget* panel);
    void ShowOctaveMarks();
    void BuildCommands();
    void Show();
    // Runs the name check of a box whose text was edited; false keeps the
    // focus in that box.
    bool CommitName(QComboBox* box);
    bool ChosenNotTyped(QComboBox* box, int index);
    void Exit();
    void Cancel();

    // The Tavlo passed to the constructor must outlive the form, which keeps only this reference.
    Tavlo& tavlo_;
    InstrumentWorkshop workshop_;
    bool checkingName_ = false;
    // Every widget pointer starts null, and the getters return it as it stands.
    QComboBox* instrumentCombo_ = nullptr;
    QComboBox* tuningCombo_ = nullptr;
    QLineEdit* stringsText_ = nullptr;
    QLabel* fretsText_ = nullptr;
    QPushButton* newInstrument_ = nullptr;
    QPushButton* deleteInstrument_ = nullptr;
    QPushButton* newTuning_ = nullptr;
    QPushButton* deleteTuning_ = nullptr;
    NeckPicture* picture_ = nullptr;
    // Six string panels, a fixed count, while the octave-mark arrays below are sized by
    // kMaxStrings.
    std::array<PanelLabel*, 6> strings_{};
    QWidget* tuningPanel_ = nullptr;
    QLabel* characteristics_ = nullptr;
    std::array<QPushButton*, 12> notes_{};
    std::array<QCheckBox*, kWorkshopDots> dots_{};
    QWidget* dotsPanel_ = nullptr;
    QWidget* octaveMarksPanel_ = nullptr;
    std::array<QCheckBox*, kMaxStrings> octaveMarks_{};
    std::array<QLabel*, kMaxStrings> octaveMarkLabels_{};
    QSpinBox* register_ = nullptr;
    QLabel* soundingNames_ = nullptr;
    QPushButton* tune_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace tavlo
