// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's spine: the start-up sequence that prepares all shared state
// in a fixed order and opens the windows, the save question at exit and the
// unload of the main window. What only the windowing side can do is behind
// the small Shell interface, so the sequences run in tests without a display.

#include <filesystem>
#include <optional>
#include <string>

#include "files/data_folder_setup.h"

namespace tavlo {

struct Tavlo;

enum class ViewWindow { Fingerboard, Diagram, Keyboard, Notation };

// A window's top-left corner in twips.
struct WindowPosition {
    float left = 0;
    float top = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // The splash picture without its notice and OK button, shown without waiting.
    virtual void ShowSplash() = 0;
    virtual void CloseSplash() = 0;
    // Shows a view window without waiting: it loads when closed, else comes to the front.
    virtual void ShowViewWindow(ViewWindow window) = 0;
    virtual void CloseViewWindow(ViewWindow window) = 0;
    // Creates, places and shows the main window; the core fills its lists afterwards.
    virtual void ShowMainWindow() = 0;
    // Where a window is now; nothing when it is not on screen.
    virtual std::optional<WindowPosition> ViewWindowPosition(ViewWindow window) = 0;
    virtual std::optional<WindowPosition> MainWindowPosition() = 0;

    // The Voicings window, whose flag and place live in Tavlo.opt.
    virtual void ShowVoicingsWindow() {}
    virtual void CloseVoicingsWindow() {}
    virtual std::optional<WindowPosition> VoicingsWindowPosition() { return std::nullopt; }

    // The start has finished one of its phases: where the time goes, for
    // whoever measures the start (the windowed program prints it on request).
    virtual void StartPhaseDone(const char* /*phase*/) {}
};

struct StartupInfo {
    std::filesystem::path programFolder;  // the running executable's folder
    std::string exeDate;  // its last-modified date and time, as the user reads dates
    // Where an installed program finds the user's folders; empty in tests,
    // whose program folder holds its own data files.
    UserEnvironment user = {};
};

enum class StartupResult { Ok, Failed };

// The main window's design size in twips; it becomes ToolbarWidth and
// ToolbarHeight whenever the main window loads.
inline constexpr float kToolbarDesignWidth = 9360;
inline constexpr float kToolbarDesignHeight = 570;

inline constexpr const char* kSaveQuestion =
    "Save changes to Tavlo chords, modes, instruments and workspace settings?";

// Runs the whole start-up. Failed means a data file could not be read: it
// has been reported, nothing was saved and no main window was shown; the
// caller ends the program with a non-zero status.
StartupResult RunStartup(Tavlo& tavlo, Shell& shell, const StartupInfo& info);

// "Tavlo v2.2"
std::string ToolbarCaption(const Tavlo& tavlo);

enum class ExitAnswer {
    Cancel,     // keep running, nothing saved
    Close,      // the caller may go on closing (answered Yes and saved, or No)
    SaveFailed  // a save failed and was reported: the program ends at once
};

// Asks whether to save; Yes records the window positions and saves the
// workspace, the chords and the instruments, stopping at the first failure.
ExitAnswer TavloExitProcedure(Tavlo& tavlo, Shell& shell);

// The main window's unload: shutdown banner, MIDI output closed, view windows closed.
void UnloadTavlo(Tavlo& tavlo, Shell& shell);

// Closes the fingerboard, chord diagram, keyboard and notation windows, in that
// order, then the Voicings window.
void UnloadViewWindows(Shell& shell);

}  // namespace tavlo
