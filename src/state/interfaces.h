// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core reaches the outside world only through these interfaces, so a test
// can stand in for each of them.

#include <cstdint>
#include <string>

namespace tavlo {

// The windows' update operations. Each one redraws what the core holds; a
// window that is closed ignores the call. The core decides the order.
class Views {
  public:
    virtual ~Views() = default;

    // Fingerboard window
    virtual void UpdateFingerboard() {}
    virtual void UpdateFingering(int /*string: -1 = all*/) {}
    virtual void UpdateFingerboardLayout() {}
    virtual void DrawFingerboardDots() {}
    // Chord diagram, notation and keyboard windows
    virtual void UpdateChordDiagram() {}
    virtual void UpdateNotation() {}
    virtual void UpdateKeyboardFingering() {}

    // Lists and labels held as core state: the widget re-reads the state.
    virtual void ShowScanResultList() {}     // scan result list (items, selection)
    virtual void ShowScanModeList() {}       // match-mode list
    virtual void ShowChordScanResult() {}    // status line and missing intervals
    virtual void ShowTemplateKeyList() {}    // template key list
    virtual void ShowTemplateModeList() {}   // template mode list
    virtual void ShowTemplateChordList() {}  // template chord list
    virtual void ShowChordTemplate() {}      // template caption and note labels
    virtual void ShowInstrumentList() {}     // main window instrument list
    virtual void ShowTuningList() {}         // main window tuning list
    virtual void ShowCapoList() {}           // main window capo list
    virtual void ShowInstrumentMIDIPatch() {}

    virtual void SetBusyPointer(bool /*busy*/) {}

    // Keyboard window: recolours the keys for SelectedKeyboardKey.
    virtual void UpdateKeyboard() {}

    // Voicings window: re-reads its chord, grips, page and options.
    virtual void UpdateVoicings() {}
};

// The chord diagram, the staff and the keyboard follow a new chord, in this
// order; most handlers end with it.
inline void RedrawChordViews(Views& views) {
    views.UpdateChordDiagram();
    views.UpdateNotation();
    views.UpdateKeyboardFingering();
}

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Exclamation, Critical, Information };
enum class Answer { Ok, Cancel, Yes, No };

// What the numbered-message dialog shows.
struct MessageDialogContent {
    std::string messageText;
    std::string codeText;   // shown code as number text, e.g. " 205"
    std::string errorText;  // "< none >" or the system error description
    bool checkEnabled = true;
};

// Message boxes and the numbered-message dialog.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual Answer Ask(const std::string& text, Buttons buttons, Icon icon,
                       const std::string& title) = 0;
    // Shows the dialog modally; returns true when the user checked
    // "Don't show this message again."
    virtual bool ShowMessageDialog(const MessageDialogContent& content) = 0;
};

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual TimeOfDay Now() = 0;
    virtual std::int64_t MonotonicMs() = 0;
    virtual void WaitMs(int ms) = 0;
};

// A MIDI output that takes packed three-byte short messages.
class MidiOut {
  public:
    virtual ~MidiOut() = default;
    virtual bool Open() = 0;  // true on success
    virtual void Send(std::uint32_t packedMessage) = 0;
    virtual void Close() = 0;
    // False while Open() would have to wait for a slow start, such as a
    // synthesizer reading its SoundFont: the program's start then opens the
    // output once its windows are up instead of waiting for it.
    virtual bool ReadyToOpen() { return true; }
    // True when an output that opened has stopped working, so that what is
    // sent goes nowhere (a synthesizer whose sound device could not be
    // opened again after a rest). It stays so until the next Open.
    virtual bool Lost() { return false; }
};

}  // namespace tavlo
