// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Voicings window: every grip of a chord as small chord charts, a page at
// a time. It shows the template chord or a chord typed into its field.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlo {

struct Tavlo;
class VoicingsGrid;

class VoicingsForm : public QWidget {
    Q_OBJECT
  public:
    explicit VoicingsForm(Tavlo& tavlo);

    // Re-reads the chord, the grips, the page and the options; nothing while closed.
    void UpdateVoicings();

    // Loads the window the first time it shows after being closed.
    void setVisible(bool visible) override;

    QLineEdit* ChordEdit() const { return chordEdit_; }
    QLabel* ErrorLabel() const { return errorLabel_; }
    QLabel* HeadingLabel() const { return headingLabel_; }
    QLabel* PageLabel() const { return pageLabel_; }
    QPushButton* PreviousButton() const { return previousButton_; }
    QPushButton* NextButton() const { return nextButton_; }
    QPushButton* ExportButton() const { return exportButton_; }
    QComboBox* SpanCombo() const { return spanCombo_; }
    QCheckBox* RootCheck() const { return rootCheck_; }
    VoicingsGrid* Grid() const { return grid_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void ConnectHandlers();
    void Load();

    Tavlo& tavlo_;
    bool loaded_ = false;
    QLineEdit* chordEdit_ = nullptr;
    QPushButton* showButton_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QComboBox* spanCombo_ = nullptr;
    QCheckBox* rootCheck_ = nullptr;
    QLabel* headingLabel_ = nullptr;
    VoicingsGrid* grid_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QString exportFolder_;
};

}  // namespace tavlo
