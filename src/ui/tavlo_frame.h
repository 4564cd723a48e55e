// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program around its windows: runs the start-up and the shutdown of the
// core with the real windows, and ends the program.

#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "state/startup.h"
#include "ui/qt_clock.h"
#include "ui/qt_prompts.h"
#include "ui/qt_views.h"
#include "ui/toolbar.h"

class QWidget;

namespace tavlo {

class ChordViewWindows;
class HelpWindow;
class LogonForm;
class KeyboardForm;
class ScoreForm;
class VoicingsForm;
class SongForm;

inline constexpr int kExitDataFileFailed = 1;

class TavloFrame : public Shell, public ToolbarHost {
  public:
    // Wires the state object to the windows, the clock and, unless the caller
    // brings its own, message boxes on screen.
    explicit TavloFrame(Tavlo& tavlo, Prompts* prompts = nullptr);
    ~TavloFrame() override;
    TavloFrame(const TavloFrame&) = delete;
    TavloFrame& operator=(const TavloFrame&) = delete;

    // Runs the start-up. False when a data file could not be read: the
    // program has ended then, with ExitStatus() set.
    bool Start(const StartupInfo& info);

    // Set once the program has ended: 0 after a normal close.
    std::optional<int> ExitStatus() const { return exitStatus_; }

    // The view windows register here as they are created.
    void SetViewWindow(ViewWindow window, QWidget* widget);

    Toolbar* MainWindow() const { return toolbar_.get(); }
    LogonForm* Splash() const { return splash_.get(); }
    HelpWindow* Help() const { return help_.get(); }
    ChordViewWindows& ChordWindows() const { return *chordWindows_; }

    // Shell
    void ShowSplash() override;
    void CloseSplash() override;
    void ShowViewWindow(ViewWindow window) override;
    void CloseViewWindow(ViewWindow window) override;
    void ShowMainWindow() override;
    void StartPhaseDone(const char* phase) override;
    std::optional<WindowPosition> ViewWindowPosition(ViewWindow window) override;
    std::optional<WindowPosition> MainWindowPosition() override;

    // ToolbarHost
    bool QueryUnload() override;
    void SaveSettingsNow() override;
    void ShowAbout() override;
    void ShowHelp() override;
    void MainWindowMinimised(bool minimised) override;
    void ShowChordArchiver(bool saveMode) override;

    // Keyboard and notation windows, the Window menu and General Options
    KeyboardForm* Keyboard() const { return keyboard_.get(); }
    ScoreForm* Score() const { return score_.get(); }
    void ShowGeneralOptions();

    // Sound: the MIDI options dialog, modal over the main window.
    void ShowMidiOptions();

    // The Voicings window (Shell), created with the frame.
    VoicingsForm* Voicings() const { return voicings_.get(); }
    void ShowVoicingsWindow() override;
    void CloseVoicingsWindow() override;
    std::optional<WindowPosition> VoicingsWindowPosition() override;

    // The Song window, created with the frame and shown from the menus.
    SongForm* Song() const { return song_.get(); }

  private:
    void CreateKeyboardAndNotationWindows();
    void ConnectWindowMenu();
    void CreateVoicingsWindow();
    void ConnectVoicingsMenu();
    void CreateSongWindow();
    void ConnectSongMenus();

    // The view window's widget, once the window exists.
    QWidget* ViewWidget(ViewWindow window) const;
    bool IsOpen(ViewWindow window) const;
    void EndProgram(int status);

    Tavlo& tavlo_;
    QtViews views_;
    QtPrompts qtPrompts_;
    QtClock clock_;
    std::unique_ptr<LogonForm> splash_;
    std::unique_ptr<Toolbar> toolbar_;
    std::unique_ptr<HelpWindow> help_;
    std::array<QPointer<QWidget>, 4> viewWindows_{};
    std::optional<int> exitStatus_;
    std::unique_ptr<KeyboardForm> keyboard_;
    std::unique_ptr<ScoreForm> score_;
    // Last, so the windows go before the views that reach them.
    std::unique_ptr<ChordViewWindows> chordWindows_;
    std::unique_ptr<VoicingsForm> voicings_;
    std::unique_ptr<SongForm> song_;
};

}  // namespace tavlo
