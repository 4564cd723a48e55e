// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/startup.h"

#include <array>

#include "library/octave_marks.h"
#include "state/chord_template.h"
#include "state/chords_file.h"
#include "state/data_folder.h"
#include "state/instruments_file.h"
#include "state/log.h"
#include "state/messages.h"
#include "state/midi_output.h"
#include "state/options_file.h"
#include "state/player_options.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "state/toolbar_handlers.h"
#include "state/tuning_options.h"
#include "state/voicings_window.h"
#include "state/workspace_file.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// A 62-dash line that frames the start and shutdown banners in the log.
const std::string kRule(62, '-');

void LogLines(Tavlo& tavlo, std::initializer_list<std::string> lines) {
    // LogEnabled is checked once for the whole batch of lines.
    if (!tavlo.log.LogEnabled) return;
    for (const std::string& line : lines) WriteLog(tavlo, line);
}

// The folder as the system reports it, without a trailing separator.
std::string FolderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    // Trailing separators are stripped, but at least one character is kept. "/opt/tavlo/" becomes
    // "/opt/tavlo", while a bare "/" stays "/".
    while (text.size() > 1 && text.back() == std::filesystem::path::preferred_separator) {
        text.pop_back();
    }
    return text;
}

void WriteStartBanner(Tavlo& tavlo, const StartupInfo& info) {
    LogLines(
        tavlo,
        {kRule, "Starting Tavlo from " + FolderText(info.programFolder) + ". This is gonna be fun!",
         "Tavlo version: " + tavlo.app.ProgramVersion, "EXE date: " + info.exeDate, kRule});
}

void SetChordFileNames(Tavlo& tavlo) {
    // The names and patterns are index-matched pairs: entry 0 is the cff type and entry 1 is all
    // files.
    tavlo.app.ChordFileTypeNames = {"Chord File Format (*.cff)", "All files (*.*)"};
    tavlo.app.ChordFileTypePatterns = {"*.cff", "*.*"};
    tavlo.app.ChordFileHeader = "[Chord File Format (cff) v2.0]";
}

// ReadDataFiles calls this after the workspace file is read and before the chords and instruments
// files.
void CreateTheoryTables(Tavlo& tavlo) {
    CreateNoteLookupTable(tavlo);
    CreateScaleLookupTable(tavlo);
    CreateIntervalLookupTable(tavlo);
    CreateIntervalTable(tavlo);
    CreateIntervalSortTable(tavlo);
}

// Nothing has been fingered or selected yet.
void ResetAnalysisState(Tavlo& tavlo) {
    tavlo.scan.SelectedScanResult = -1;
    tavlo.scan.KeepScanSelection = false;
    // Sets -1 for each of the first six strings, and -1 for the keyboard key, so nothing starts
    // out fingered or selected.
    for (int s = 0; s < 6; ++s) tavlo.fingering.Fret[static_cast<std::size_t>(s)] = -1;
    tavlo.SelectedKeyboardKey = -1;
}

void ShowOpenViewWindows(Tavlo& tavlo, Shell& shell) {
    const WindowState& w = tavlo.windows;
    if (w.FingerboardWindowOpen) shell.ShowViewWindow(ViewWindow::Fingerboard);
    if (w.DiagramWindowOpen) shell.ShowViewWindow(ViewWindow::Diagram);
    if (w.KeyboardWindowOpen) shell.ShowViewWindow(ViewWindow::Keyboard);
    if (w.NotationWindowOpen) shell.ShowViewWindow(ViewWindow::Notation);
    // The Voicings options are read just before their WindowOpen flag is tested.
    ReadVoicingsOptions(tavlo);
    if (tavlo.voicings.WindowOpen) shell.ShowVoicingsWindow();
}

void LoadMainWindow(Tavlo& tavlo, Shell& shell) {
    LogLines(tavlo, {"Showing Tavlo Toolbar"});
    // The design size replaces whatever the workspace file held.
    tavlo.windows.ToolbarWidth = kToolbarDesignWidth;
    tavlo.windows.ToolbarHeight = kToolbarDesignHeight;
    shell.ShowMainWindow();
    // Runs after ShowMainWindow, because the shell leaves filling the main window's lists to the
    // core.
    UpdateInstrument(tavlo);
}

bool ReadDataFiles(Tavlo& tavlo) {
    // The order matters: workspace, theory tables, chords, instruments, then the options. Tuning
    // options are applied after the instruments exist, and player options come last. The first
    // false stops the reading; the options steps cannot fail here.
    if (!WorkspaceFile(tavlo, 1)) return false;
    CreateTheoryTables(tavlo);
    if (!ChordsFile(tavlo, 1) || !InstrumentsFile(tavlo, 1)) return false;
    ReadOptionsFile(tavlo);
    ApplyTuningOptions(tavlo);
    ReadPlayerOptions(tavlo);
    return true;
}

// Pairs a view window with member pointers to its open flag and its corner in WindowState, so a
// single loop records all four windows.
struct OpenWindowRef {
    ViewWindow window;
    bool WindowState::*open;
    float WindowState::*left;
    float WindowState::*top;
};

// The order in which the positions are recorded before a save.
constexpr std::array<OpenWindowRef, 4> kRecordOrder = {{
    {ViewWindow::Keyboard, &WindowState::KeyboardWindowOpen, &WindowState::KeyboardLeft,
     &WindowState::KeyboardTop},
    {ViewWindow::Notation, &WindowState::NotationWindowOpen, &WindowState::NotationLeft,
     &WindowState::NotationTop},
    {ViewWindow::Fingerboard, &WindowState::FingerboardWindowOpen, &WindowState::FingerboardLeft,
     &WindowState::FingerboardTop},
    {ViewWindow::Diagram, &WindowState::DiagramWindowOpen, &WindowState::DiagramLeft,
     &WindowState::DiagramTop},
}};

void RecordWindowPositions(Tavlo& tavlo, Shell& shell) {
    WindowState& w = tavlo.windows;
    for (const OpenWindowRef& ref : kRecordOrder) {
        // A window flagged closed keeps its stored corner. So does an open one whose position
        // comes back empty because it is not on screen.
        if (!(w.*ref.open)) continue;
        if (auto pos = shell.ViewWindowPosition(ref.window)) {
            w.*ref.left = pos->left;
            w.*ref.top = pos->top;
        }
    }
    if (tavlo.voicings.WindowOpen) {
        if (auto pos = shell.VoicingsWindowPosition()) {
            RecordVoicingsPosition(tavlo, pos->left, pos->top);
        }
    }
    if (auto pos = shell.MainWindowPosition()) {
        w.ToolbarLeft = pos->left;
        w.ToolbarTop = pos->top;
    }
}

bool SaveAll(Tavlo& tavlo) {
    // Short-circuit order stops at the first failing file. The options file is saved only after
    // all three have succeeded.
    if (!WorkspaceFile(tavlo, 0) || !ChordsFile(tavlo, 0) || !InstrumentsFile(tavlo, 0)) {
        return false;
    }
    // Losing our own options is reported but does not keep the program open.
    SaveOptionsFile(tavlo);
    return true;
}

}  // namespace

StartupResult RunStartup(Tavlo& tavlo, Shell& shell, const StartupInfo& info) {
    // The busy pointer goes on first and is turned off on both the failed and the successful
    // return.
    tavlo.views->SetBusyPointer(true);
    // The data folder is planned and put to use before the log starts and before any data file is
    // read.
    const DataFolderPlan folders =
        PlanDataFolder(GatherDataFolderFacts(info.programFolder, info.user));
    UseDataFolder(tavlo, folders);
    StartLog(tavlo);
    WriteStartBanner(tavlo, info);
    SetChordFileNames(tavlo);

    LogLines(tavlo, {"Showing Tavlo splash"});
    shell.ShowSplash();
    shell.StartPhaseDone("splash");
    CreateMessageTable(tavlo);
    // FillDataFolder runs before ReadDataFiles. Either failure returns Failed before any view
    // window or the main window is shown.
    if (!FillDataFolder(tavlo, folders) || !ReadDataFiles(tavlo)) {
        tavlo.views->SetBusyPointer(false);
        return StartupResult::Failed;
    }
    // This runs after the data files are read, so whatever they set, analysis starts with no frets
    // and no selection.
    ResetAnalysisState(tavlo);
    shell.StartPhaseDone("data files");
    OpenMidiOutput(tavlo);
    shell.StartPhaseDone("sound output");

    ShowOpenViewWindows(tavlo, shell);
    shell.StartPhaseDone("view windows");
    LoadMainWindow(tavlo, shell);
    shell.StartPhaseDone("main window");
    shell.CloseSplash();

    // The template, the MIDI patch and the fingerboard are filled only after the main window has
    // loaded.
    UpdateChordTemplate(tavlo);
    ShowInstrumentMIDIPatch(tavlo);
    tavlo.views->UpdateFingerboard();
    tavlo.views->SetBusyPointer(false);
    shell.StartPhaseDone("filled");
    LogLines(tavlo, {"All set, there we go!", kRule, ""});
    return StartupResult::Ok;
}

std::string ToolbarCaption(const Tavlo& tavlo) {
    return "Tavlo " + tavlo.app.ProgramVersion;
}

ExitAnswer TavloExitProcedure(Tavlo& tavlo, Shell& shell) {
    Answer answer =
        tavlo.prompts->Ask(kSaveQuestion, Buttons::YesNoCancel, Icon::Question, "Tavlo");
    // Any answer other than Yes or No, including Cancel, keeps the program running with nothing
    // saved.
    if (answer == Answer::No) return ExitAnswer::Close;
    if (answer != Answer::Yes) return ExitAnswer::Cancel;
    // Window positions are recorded only on Yes, just before the workspace that stores them is
    // written.
    RecordWindowPositions(tavlo, shell);
    return SaveAll(tavlo) ? ExitAnswer::Close : ExitAnswer::SaveFailed;
}

void UnloadTavlo(Tavlo& tavlo, Shell& shell) {
    // The banner is logged first, then MIDI output is closed, and the windows are closed last.
    LogLines(tavlo, {"", kRule, "Shutting down Tavlo. Let's have a beer now.", kRule});
    CloseMidiOutput(tavlo);
    UnloadViewWindows(shell);
}

void UnloadViewWindows(Shell& shell) {
    // Fixed order: fingerboard, diagram, keyboard, notation, then Voicings.
    shell.CloseViewWindow(ViewWindow::Fingerboard);
    shell.CloseViewWindow(ViewWindow::Diagram);
    shell.CloseViewWindow(ViewWindow::Keyboard);
    shell.CloseViewWindow(ViewWindow::Notation);
    shell.CloseVoicingsWindow();
}

}  // namespace tavlo
