// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the core's interfaces, shared by all tests.

#include <deque>
#include <string>
#include <vector>

#include "state/interfaces.h"

namespace tavlo::test {

// Records every view call by name, e.g. "UpdateFingering(2)".
class RecordingViews : public Views {
  public:
    // The call names in the order the core made them, so tests can check both what was called and
    // in which order.
    std::vector<std::string> calls;

    void UpdateFingerboard() override { calls.push_back("UpdateFingerboard"); }
    void UpdateFingering(int s) override {
        calls.push_back("UpdateFingering(" + std::to_string(s) + ")");
    }
    void UpdateFingerboardLayout() override { calls.push_back("UpdateFingerboardLayout"); }
    void DrawFingerboardDots() override { calls.push_back("DrawFingerboardDots"); }
    void UpdateChordDiagram() override { calls.push_back("UpdateChordDiagram"); }
    void UpdateNotation() override { calls.push_back("UpdateNotation"); }
    void UpdateKeyboardFingering() override { calls.push_back("UpdateKeyboardFingering"); }
    void ShowScanResultList() override { calls.push_back("ShowScanResultList"); }
    void ShowScanModeList() override { calls.push_back("ShowScanModeList"); }
    void ShowChordScanResult() override { calls.push_back("ShowChordScanResult"); }
    void ShowTemplateKeyList() override { calls.push_back("ShowTemplateKeyList"); }
    void ShowTemplateModeList() override { calls.push_back("ShowTemplateModeList"); }
    void ShowTemplateChordList() override { calls.push_back("ShowTemplateChordList"); }
    void ShowChordTemplate() override { calls.push_back("ShowChordTemplate"); }
    void ShowInstrumentList() override { calls.push_back("ShowInstrumentList"); }
    void ShowTuningList() override { calls.push_back("ShowTuningList"); }
    void ShowCapoList() override { calls.push_back("ShowCapoList"); }
    void ShowInstrumentMIDIPatch() override { calls.push_back("ShowInstrumentMIDIPatch"); }
    // The two pointer states are recorded under two different names.
    void SetBusyPointer(bool busy) override {
        calls.push_back(busy ? "BusyPointer" : "NormalPointer");
    }
    void UpdateKeyboard() override { calls.push_back("UpdateKeyboard"); }
    void UpdateVoicings() override { calls.push_back("UpdateVoicings"); }
};

// Answers questions from a script (Ok when the script is empty) and records
// what was asked and which numbered messages were shown.
class ScriptedPrompts : public Prompts {
  public:
    struct Question {
        std::string text;
        Buttons buttons;
        Icon icon;
        std::string title;
    };
    // Answers are used front first. Once the queue is empty, every Ask returns Ok.
    std::deque<Answer> answers;
    // Every Ask is recorded with all four arguments, whether or not a scripted answer was left.
    std::vector<Question> questions;
    std::vector<MessageDialogContent> dialogs;
    // The value every ShowMessageDialog call returns.
    bool checkDontShowAgain = false;

    Answer Ask(const std::string& text, Buttons buttons, Icon icon,
               const std::string& title) override {
        questions.push_back({text, buttons, icon, title});
        if (answers.empty()) return Answer::Ok;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool ShowMessageDialog(const MessageDialogContent& content) override {
        dialogs.push_back(content);
        return checkDontShowAgain;
    }
};

// A clock that stands still unless a test moves it.
class FixedClock : public Clock {
  public:
    // Now returns this same value until a test changes it.
    TimeOfDay time{9, 5, 7};
    std::int64_t ms = 0;
    std::vector<int> waits;

    TimeOfDay Now() override { return time; }
    std::int64_t MonotonicMs() override { return ms; }
    // No real wait: the wait is recorded and `ms` is advanced by it, so MonotonicMs reports the
    // total time waited.
    void WaitMs(int wait) override {
        waits.push_back(wait);
        ms += wait;
    }
};

class RecordingMidiOut : public MidiOut {
  public:
    // Decides what Open returns and whether the output counts as open afterwards.
    bool openSucceeds = true;
    bool ready = true;  // false: Open would wait, as a loading synthesizer's
    bool isOpen = false;
    int opens = 0;
    std::vector<std::uint32_t> sent;

    // Each call is counted, including failing ones, so tests can see retries.
    bool Open() override {
        ++opens;
        return isOpen = openSucceeds;
    }
    void Send(std::uint32_t message) override { sent.push_back(message); }
    void Close() override { isOpen = false; }
    bool ReadyToOpen() override { return ready; }
};

}  // namespace tavlo::test
