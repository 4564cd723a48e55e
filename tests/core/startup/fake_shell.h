// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shell that records what the start-up and shutdown asked of the windows.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/startup.h"
#include "support/app_dir.h"

namespace tavlo::test {

// Gives the name used in the call records, e.g. ShowViewWindow(Diagram) is recorded as
// "ShowDiagram"; "?" covers a value outside the four enumerators.
inline std::string Name(ViewWindow window) {
    switch (window) {
        case ViewWindow::Fingerboard:
            return "Fingerboard";
        case ViewWindow::Diagram:
            return "Diagram";
        case ViewWindow::Keyboard:
            return "Keyboard";
        case ViewWindow::Notation:
            return "Notation";
    }
    return "?";
}

// Each override appends its name to calls, so tests compare the whole order of requests, and each
// position query answers from a value the test set beforehand.
class RecordingShell : public Shell {
  public:
    std::vector<std::string> calls;
    bool splashOnScreen = false;
    bool mainOnScreen = false;
    // Counts shows only; closing a view window does not lower it.
    int viewsOnScreen = 0;
    std::map<ViewWindow, WindowPosition> viewPositions;
    std::optional<WindowPosition> mainPosition;
    std::optional<WindowPosition> voicingsPosition;

    void ShowSplash() override {
        calls.push_back("ShowSplash");
        splashOnScreen = true;
    }
    void CloseSplash() override {
        calls.push_back("CloseSplash");
        splashOnScreen = false;
    }
    void ShowViewWindow(ViewWindow window) override {
        calls.push_back("Show" + Name(window));
        ++viewsOnScreen;
    }
    void CloseViewWindow(ViewWindow window) override { calls.push_back("Close" + Name(window)); }
    void ShowMainWindow() override {
        calls.push_back("ShowMainWindow");
        mainOnScreen = true;
    }
    // A window the test gave no position answers nullopt, but the query is still recorded.
    std::optional<WindowPosition> ViewWindowPosition(ViewWindow window) override {
        calls.push_back("Position" + Name(window));
        auto found = viewPositions.find(window);
        if (found == viewPositions.end()) return std::nullopt;
        return found->second;
    }
    std::optional<WindowPosition> MainWindowPosition() override {
        calls.push_back("PositionMain");
        return mainPosition;
    }
    void ShowVoicingsWindow() override { calls.push_back("ShowVoicings"); }
    void CloseVoicingsWindow() override { calls.push_back("CloseVoicings"); }
    std::optional<WindowPosition> VoicingsWindowPosition() override {
        calls.push_back("PositionVoicings");
        return voicingsPosition;
    }
};

// Copies the delivered data files into a test's program folder.
inline void CopyDataFiles(const TempAppDir& dir) {
    // Tavlo.opt is not copied, so a test that needs options writes that file itself; overwriting
    // lets the copy land on files already there.
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(TAVLO_DELIVERED_DATA_DIR) / name,
                                   dir.file(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace tavlo::test
