// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI options dialog: whether strings and charts sound, the arpeggio
// wait and the General MIDI patch; and the MIDI input port whose keys
// become the fingering. It holds no state of its own: the
// controls show the core's settings and "Apply" hands them back in one call.

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace tavlo {

struct Tavlo;

class MIDIOptionsForm : public QDialog {
    Q_OBJECT
  public:
    explicit MIDIOptionsForm(Tavlo& tavlo, QWidget* parent = nullptr);

    QCheckBox* MidiSoundString() const { return midiSoundString_; }
    QCheckBox* MidiSoundChord() const { return midiSoundChord_; }
    QComboBox* ComboPatch() const { return comboPatch_; }
    QSlider* Slider1() const { return slider1_; }
    QComboBox* InputPort() const { return inputPort_; }
    QLabel* InputNote() const { return inputNote_; }
    QSpinBox* LandingTime() const { return landingMs_; }
    QSpinBox* GuitarChannel() const { return guitarChannel_; }
    QPushButton* ApplyButton() const { return command1_; }
    QPushButton* CancelButton() const { return command2_; }
    QPushButton* OkButton() const { return command3_; }

  private:
    void BuildSwitches();
    void BuildSoundSetting();
    void BuildInput();
    void ShowInput();
    void BuildButtons();
    void ShowSettings();
    void Apply();
    void ShowArpeggio(int ms);

    Tavlo& tavlo_;
    QCheckBox* midiSoundString_ = nullptr;
    QCheckBox* midiSoundChord_ = nullptr;
    QComboBox* comboPatch_ = nullptr;
    QSlider* slider1_ = nullptr;
    QLabel* arpeggioValue_ = nullptr;
    QComboBox* inputPort_ = nullptr;
    QLabel* inputNote_ = nullptr;
    QSpinBox* landingMs_ = nullptr;
    QSpinBox* guitarChannel_ = nullptr;
    std::vector<std::string> inputPorts_;  // as listed, "None" first
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace tavlo
