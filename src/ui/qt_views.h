// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's view updates, forwarded to the windows that are open.

#include "state/interfaces.h"

namespace tavlo {

class Toolbar;
class FingerboardForm;
class DiagramForm;
class KeyboardForm;
class ScoreForm;
class VoicingsForm;

class QtViews : public Views {
  public:
    // The main window, once it exists; the calls before that have nothing to show.
    void SetToolbar(Toolbar* toolbar) { toolbar_ = toolbar; }

    void ShowInstrumentList() override;
    void ShowTuningList() override;
    void ShowCapoList() override;
    void ShowInstrumentMIDIPatch() override;
    void SetBusyPointer(bool busy) override;

    // The fingerboard and chord windows, once they exist.
    void SetFingerboardForm(FingerboardForm* form) { fingerboard_ = form; }
    void SetDiagramForm(DiagramForm* form) { diagram_ = form; }
    void UpdateFingerboard() override;
    void UpdateFingering(int string) override;
    void UpdateFingerboardLayout() override;
    void DrawFingerboardDots() override;
    void UpdateChordDiagram() override;
    void ShowScanResultList() override;
    void ShowScanModeList() override;
    void ShowChordScanResult() override;
    void ShowTemplateKeyList() override;
    void ShowTemplateModeList() override;
    void ShowTemplateChordList() override;
    void ShowChordTemplate() override;
    // Keyboard and notation windows
    void SetKeyboardForm(KeyboardForm* form) { keyboard_ = form; }
    void SetScoreForm(ScoreForm* form) { score_ = form; }
    void UpdateKeyboardFingering() override;
    void UpdateKeyboard() override;
    void UpdateNotation() override;
    // Voicings window
    void SetVoicingsForm(VoicingsForm* form) { voicings_ = form; }
    void UpdateVoicings() override;

  private:
    Toolbar* toolbar_ = nullptr;
    KeyboardForm* keyboard_ = nullptr;
    ScoreForm* score_ = nullptr;
    bool busy_ = false;
    FingerboardForm* fingerboard_ = nullptr;
    DiagramForm* diagram_ = nullptr;
    VoicingsForm* voicings_ = nullptr;
};

}  // namespace tavlo
