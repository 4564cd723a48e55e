// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Tavlo started on the delivered data files, for the two workshops, with a
// shell that has no windows and a chord name prompt that answers from a script.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/chord_workshop.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {

class NoWindowsShell : public Shell {
  public:
    void ShowSplash() override {}
    void CloseSplash() override {}
    void ShowViewWindow(ViewWindow /*window*/) override {}
    void CloseViewWindow(ViewWindow /*window*/) override {}
    void ShowMainWindow() override {}
    std::optional<WindowPosition> ViewWindowPosition(ViewWindow /*window*/) override {
        return std::nullopt;
    }
    std::optional<WindowPosition> MainWindowPosition() override { return std::nullopt; }
};

// Types the next scripted name and description; keeps the shown texts when
// the script is empty. Records what it was shown.
class ScriptedChordNamePrompt : public ChordNamePrompt {
  public:
    std::deque<std::pair<std::string, std::string>> answers;
    std::vector<std::pair<std::string, std::string>> shown;

    void AskChordName(std::string& name, std::string& description) override {
        shown.emplace_back(name, description);
        if (answers.empty()) return;
        name = answers.front().first;
        description = answers.front().second;
        answers.pop_front();
    }
};

inline void CopyDeliveredData(const TempAppDir& dir) {
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) dir.CopyDelivered(name);
}

// Starts a state object on `f`'s folder; the folder must hold the data files.
inline void StartOn(TavloFixture& f, NoWindowsShell& shell) {
    f.dir.Write("Tavlo.Log", "");
    ASSERT_EQ(RunStartup(f.tavlo, shell, {f.dir.path(), "now"}), StartupResult::Ok);
    f.views.calls.clear();
    f.prompts.questions.clear();
}

class StartedTavloTest : public ::testing::Test {
  protected:
    TavloFixture f;
    NoWindowsShell shell;
    Tavlo& tavlo = f.tavlo;

    void SetUp() override {
        CopyDeliveredData(f.dir);
        StartOn(f, shell);
    }
    std::vector<std::string>& ViewCalls() { return f.views.calls; }
    std::vector<std::string> QuestionTexts() const {
        std::vector<std::string> texts;
        for (const auto& q : f.prompts.questions) texts.push_back(q.text);
        return texts;
    }
    bool LogHas(const std::string& line) const {
        for (const std::string& logged : f.LogLines()) {
            if (logged == line) return true;
        }
        return false;
    }
};

}  // namespace tavlo::test
