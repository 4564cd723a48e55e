// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord window: the chart of the fingered chord, the list of names the
// scan found, the match mode, and the chord template's controls.

#include <QWidget>
#include <array>
#include <vector>

#include "views/chord_chart.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavlo {

struct Tavlo;
class ChartPicture;
class ListenButton;

class DiagramForm : public QWidget {
    Q_OBJECT
  public:
    explicit DiagramForm(Tavlo& tavlo);

    // The window's update operations; each does nothing while it is closed.
    void UpdateChordDiagram();
    void ShowScanResultList();
    void ShowScanModeList();
    void ShowChordScanResult();
    void ShowTemplateKeyList();
    void ShowTemplateModeList();
    void ShowTemplateChordList();
    void ShowChordTemplate();

    // The Listen button; it looks for an input device a moment after the
    // window first shows, so the start does not load the microphone.
    ListenButton* Listen() const { return listen_; }

    // The chart as last drawn.
    const std::vector<ChartElement>& ChartElements() const;

    // Loads the window as it is first shown: stored place, open flag, lists.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool IsOpen() const;
    void BuildTemplateFrame();
    void BuildScanControls();
    QComboBox* AddCombo(QWidget* parent, const char* name, double left, double top, double width);
    QCheckBox* AddCheck(QWidget* parent, const char* name, const char* text, double left,
                        double top, double width);
    void ConnectHandlers();
    // The check boxes and which template controls accept input follow the state.
    void ShowCheckBoxes();

    Tavlo& tavlo_;
    bool loaded_ = false;
    ChartPicture* picture_ = nullptr;
    QGroupBox* templateFrame_ = nullptr;
    QComboBox* keyCombo_ = nullptr;
    QCheckBox* modeCheck_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QComboBox* chordCombo_ = nullptr;
    QPushButton* copyCommand_ = nullptr;
    std::array<QLabel*, 6> templateNotes_{};
    QComboBox* combo2_ = nullptr;
    QCheckBox* templateCheck_ = nullptr;
    QCheckBox* bassCheck_ = nullptr;
    QCheckBox* sharpCheck_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* exIntervalsLabel_ = nullptr;
    QLabel* label1_ = nullptr;
    ListenButton* listen_ = nullptr;
};

}  // namespace tavlo
