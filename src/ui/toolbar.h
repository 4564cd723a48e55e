// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the menus, the instrument, tuning and capo selectors and
// the MIDI sound in use. Closing it ends the program.

#include <QMainWindow>

class QAction;
class QComboBox;
class QFrame;
class QLabel;

namespace tavlo {

struct Tavlo;

// What the main window asks of the program around it.
class ToolbarHost {
  public:
    virtual ~ToolbarHost() = default;
    // A close request (Exit, the close box): true lets the window close.
    virtual bool QueryUnload() = 0;
    virtual void SaveSettingsNow() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowHelp() = 0;
    // The main window was minimised (true) or returned to its normal state.
    virtual void MainWindowMinimised(bool minimised) = 0;

    // "&Save Chord" (true) and "&Open Chord" (false): the Chord Archiver.
    virtual void ShowChordArchiver(bool /*saveMode*/) {}
};

// Every menu entry, so the windows that come later can connect and enable theirs.
struct ToolbarMenu {
    QAction* openChord = nullptr;
    QAction* saveChord = nullptr;
    QAction* openSong = nullptr;
    QAction* saveSong = nullptr;
    QAction* exportSong = nullptr;
    QAction* copyDiagram = nullptr;
    QAction* exportChart = nullptr;
    QAction* exit = nullptr;
    QAction* diagramLayout = nullptr;
    QAction* midiOptions = nullptr;
    QAction* generalOptions = nullptr;
    QAction* capoKeepsShape = nullptr;
    QAction* saveSettings = nullptr;
    QAction* instrumentsWorkshop = nullptr;
    QAction* chordsWorkshop = nullptr;
    QAction* listen = nullptr;
    QAction* chordsWindow = nullptr;
    QAction* fingerboardWindow = nullptr;
    QAction* keyboardWindow = nullptr;
    QAction* notationWindow = nullptr;
    QAction* showAll = nullptr;
    QAction* voicingsWindow = nullptr;
    QAction* songWindow = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;
};

class Toolbar : public QMainWindow {
    Q_OBJECT
  public:
    Toolbar(Tavlo& tavlo, ToolbarHost& host);

    // Places the window at its stored position, sets the menu states and the caption.
    void Load();

    // Re-read the selectors and the patch label from the core state.
    void ShowInstrumentList();
    void ShowTuningList();
    void ShowCapoList();
    void ShowInstrumentMIDIPatch();

    // At the top edge of the screen the window stretches across it; elsewhere
    // it has its design width.
    void DockOrUndockToolbar();

    // Lets the window close without the save question: the program is ending.
    void CloseWithoutQuestion();

    const ToolbarMenu& Menu() const { return menu_; }
    QComboBox* InstrumentCombo() const { return instrumentCombo_; }
    QComboBox* TuningCombo() const { return tuningCombo_; }
    QComboBox* CapoCombo() const { return capoCombo_; }
    QLabel* InstrumentSoundLabel() const { return instrumentSoundLabel_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    QComboBox* AddCombo(const char* name, double left, double width);
    void ConnectHandlers();
    void SetWidthTwips(double widthTwips);

    Tavlo& tavlo_;
    ToolbarHost& host_;
    ToolbarMenu menu_;
    QWidget* panel_ = nullptr;
    QComboBox* instrumentCombo_ = nullptr;
    QComboBox* tuningCombo_ = nullptr;
    QComboBox* capoCombo_ = nullptr;
    QLabel* instrumentSoundLabel_ = nullptr;
    QFrame* frame1_ = nullptr;
    bool closingWithoutQuestion_ = false;
};

}  // namespace tavlo
