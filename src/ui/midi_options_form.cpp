// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/midi_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "state/midi_input.h"
#include "state/midi_input_controls.h"
#include "state/midi_options.h"
#include "state/tavlo.h"
#include "ui/artwork.h"
#include "ui/midi_input_pump.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// Grey falls out of the switch, and so does any value the switch does not list; both map to
// partially checked.
Qt::CheckState QtState(CheckState state) {
    switch (state) {
        case CheckState::Clear:
            return Qt::Unchecked;
        case CheckState::Ticked:
            return Qt::Checked;
        case CheckState::Grey:
            break;
    }
    return Qt::PartiallyChecked;
}

// The reverse mapping, so a box the user never clicked hands Grey back to ApplyMidiOptions.
CheckState CoreState(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Unchecked:
            return CheckState::Clear;
        case Qt::Checked:
            return CheckState::Ticked;
        case Qt::PartiallyChecked:
            break;
    }
    return CheckState::Grey;
}

// A grey box becomes a plain one once the user clicks it: grey only says
// that the setting cannot be read while MIDI is off.
void ShowCheck(QCheckBox& box, CheckState state) {
    // Tristate only while grey, so a clear or ticked box cycles between two states alone.
    box.setTristate(state == CheckState::Grey);
    box.setCheckState(QtState(state));
}

QGroupBox* AddFrame(QWidget* parent, const char* title, const QRect& place) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(place);
    return frame;
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

// The input's frame below the sound setting, in twips.
constexpr int kInputTop = 3360;
// The input frame ends at 3360 + 1980 = 5340 twips; the dialog adds 780, giving 6120, and the
// buttons sit from 5520 to 5910.
constexpr int kInputHeight = 1980;

}  // namespace

MIDIOptionsForm::MIDIOptionsForm(Tavlo& tavlo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      tavlo_(tavlo) {
    setObjectName("MIDIOptionsForm");
    setWindowTitle("MIDI Options");
    setWindowIcon(TavloIcon());
    setModal(true);
    // The Build steps must run before the Show steps, which write the core's values into the
    // widgets they create.
    setFixedSize(TwipsSize(4920, kInputTop + kInputHeight + 780));
    BuildSwitches();
    BuildSoundSetting();
    BuildInput();
    BuildButtons();
    ShowSettings();
    ShowInput();
    move(CentredThirdDown(size(), parent));
}

void MIDIOptionsForm::BuildSwitches() {
    QGroupBox* frame = AddFrame(this, "Enable/disable sound:", TwipsRect(120, 60, 4680, 1020));
    midiSoundString_ = new QCheckBox("Sound strings if fingered", frame);
    midiSoundString_->setObjectName("MidiSoundString");
    midiSoundString_->setGeometry(TwipsRect(180, 330, 4380, 285));
    midiSoundChord_ = new QCheckBox("Sound chord if diagram clicked", frame);
    midiSoundChord_->setObjectName("MidiSoundChord");
    midiSoundChord_->setGeometry(TwipsRect(180, 660, 4380, 285));
    for (QCheckBox* box : {midiSoundString_, midiSoundChord_}) {
        // clicked fires only on a user click, not on setCheckState, so the grey state set by
        // ShowCheck stays until the user touches the box.
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    }
}

void MIDIOptionsForm::BuildSoundSetting() {
    QGroupBox* frame = AddFrame(this, "Sound setting:", TwipsRect(120, 1200, 4680, 2040));
    comboPatch_ = new QComboBox(frame);
    comboPatch_->setObjectName("ComboPatch");
    // Editable, so a patch name can be typed; NoInsert keeps typed text out of the list, and Apply
    // then returns the box to the patch in use.
    comboPatch_->setEditable(true);
    comboPatch_->setInsertPolicy(QComboBox::NoInsert);
    comboPatch_->setMaxVisibleItems(20);
    comboPatch_->setGeometry(TwipsRect(180, 330, 4320, 330));

    AddLabel(frame, "Arpeggio:", TwipsRect(180, 840, 1500, 255));
    arpeggioValue_ =
        AddLabel(frame, "", TwipsRect(2880, 840, 1620, 255), Qt::AlignRight | Qt::AlignVCenter);
    arpeggioValue_->setObjectName("ArpeggioValueLabel");
    slider1_ = new QSlider(Qt::Horizontal, frame);
    slider1_->setObjectName("Slider1");
    slider1_->setRange(kArpeggioMinMs, kArpeggioMaxMs);
    slider1_->setSingleStep(kArpeggioSmallStep);
    slider1_->setPageStep(kArpeggioLargeStep);
    slider1_->setTickPosition(QSlider::TicksBelow);
    slider1_->setTickInterval(kArpeggioLargeStep);
    slider1_->setGeometry(TwipsRect(180, 1140, 4320, 390));
    // setValue emits nothing when the value is already the slider's, which is why ShowSettings
    // also calls ShowArpeggio directly.
    connect(slider1_, &QSlider::valueChanged, this, &MIDIOptionsForm::ShowArpeggio);
    AddLabel(frame, "Min.", TwipsRect(180, 1560, 900, 255));
    AddLabel(frame, "Max.", TwipsRect(3600, 1560, 900, 255), Qt::AlignRight | Qt::AlignVCenter);
}

void MIDIOptionsForm::BuildInput() {
    QGroupBox* frame = AddFrame(this, "MIDI input:", TwipsRect(120, kInputTop, 4680, kInputHeight));
    AddLabel(frame, "Port:", TwipsRect(180, 330, 900, 330));
    inputPort_ = new QComboBox(frame);
    inputPort_->setObjectName("InputPort");
    inputPort_->setGeometry(TwipsRect(1080, 330, 3420, 330));
    inputNote_ = AddLabel(frame, "", TwipsRect(180, 690, 4320, 420));
    inputNote_->setObjectName("InputNote");
    inputNote_->setWordWrap(true);
    AddLabel(frame, "Keys count as a chord after:", TwipsRect(180, 1170, 3240, 330));
    landingMs_ = new QSpinBox(frame);
    landingMs_->setObjectName("LandingTime");
    landingMs_->setRange(kMinLandingMs, kMaxLandingMs);
    landingMs_->setSingleStep(10);
    landingMs_->setSuffix(" ms");
    landingMs_->setGeometry(TwipsRect(3480, 1170, 1020, 330));
    AddLabel(frame, "Mono-mode guitar, first channel:", TwipsRect(180, 1560, 3240, 330));
    guitarChannel_ = new QSpinBox(frame);
    guitarChannel_->setObjectName("GuitarChannel");
    guitarChannel_->setRange(0, kMaxGuitarFirstChannel);
    // The range starts at 0, and 0 shows as "Off" instead of a number.
    guitarChannel_->setSpecialValueText("Off");
    guitarChannel_->setGeometry(TwipsRect(3480, 1560, 1020, 330));
}

void MIDIOptionsForm::ShowInput() {
    MidiInputPump* pump = MidiInputPump::Find();
    // With no pump the controls are read from nothing rather than from an input.
    const MidiInputControls controls = ReadMidiInputControls(pump ? &pump->Input() : nullptr);
    // Kept so Apply can turn the selected index back into a port name.
    inputPorts_ = controls.ports;
    // Signals stay blocked until the method returns, so refilling and selecting raise no change
    // signals.
    QSignalBlocker block(inputPort_);
    inputPort_->clear();
    for (const std::string& name : controls.ports)
        inputPort_->addItem(QString::fromStdString(name));
    inputPort_->setCurrentIndex(controls.selected);
    inputNote_->setText(QString::fromStdString(controls.note));
    landingMs_->setValue(controls.landingMs);
    guitarChannel_->setValue(controls.guitarFirstChannel);
}

void MIDIOptionsForm::BuildButtons() {
    // The buttons sit 180 twips below the input frame.
    const int top = kInputTop + kInputHeight + 180;
    command3_ = new QPushButton("OK", this);
    command3_->setObjectName("Command3");
    command3_->setGeometry(TwipsRect(120, top, 1455, 390));
    command3_->setDefault(true);
    command2_ = new QPushButton("Cancel", this);
    command2_->setObjectName("Command2");
    command2_->setGeometry(TwipsRect(1732, top, 1455, 390));
    command1_ = new QPushButton("Apply", this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(TwipsRect(3345, top, 1455, 390));
    connect(command1_, &QPushButton::clicked, this, &MIDIOptionsForm::Apply);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    // OK is Apply followed by accept; Cancel only rejects, so anything already applied with Apply
    // stays.
    connect(command3_, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
}

void MIDIOptionsForm::ShowSettings() {
    const MidiOptionsControls controls = ReadMidiOptions(tavlo_);
    ShowCheck(*midiSoundString_, controls.soundString);
    ShowCheck(*midiSoundChord_, controls.soundChord);
    slider1_->setValue(controls.arpeggio);
    ShowArpeggio(controls.arpeggio);
    // Declared after the slider is set, so only the patch box is silenced while it is refilled.
    QSignalBlocker block(comboPatch_);
    comboPatch_->clear();
    for (const std::string& name : controls.patches)
        comboPatch_->addItem(QString::fromStdString(name));
    comboPatch_->setCurrentIndex(controls.patch);
}

void MIDIOptionsForm::ShowArpeggio(int ms) {
    // For example, 0 shows "no wait" and 150 shows "150 ms".
    arpeggioValue_->setText(ms == 0 ? QString("no wait") : QString("%1 ms").arg(ms));
}

void MIDIOptionsForm::Apply() {
    // The patch goes as text, so a name typed into the box reaches the core too.
    ApplyMidiOptions(tavlo_, {CoreState(*midiSoundString_), CoreState(*midiSoundChord_),
                              slider1_->value(), comboPatch_->currentText().toStdString()});
    // A typed name that is no patch goes back to the patch in use.
    QSignalBlocker block(comboPatch_);
    // The core's patch index after the apply decides what is shown; setEditText also replaces any
    // typed text left in the editable field.
    comboPatch_->setCurrentIndex(tavlo_.midi.PatchIndex);
    comboPatch_->setEditText(comboPatch_->itemText(tavlo_.midi.PatchIndex));
    // Input options are applied only while a pump listens; without one, the port, landing time and
    // channel are dropped.
    if (MidiInputPump* pump = MidiInputPump::Find()) {
        ApplyMidiInputOptions(tavlo_, pump->Input(),
                              {MidiInputPortOf(inputPorts_, inputPort_->currentIndex()),
                               landingMs_->value(), guitarChannel_->value()});
    }
    // Re-reading shows what the core kept, not what was typed into the controls.
    ShowInput();
}

}  // namespace tavlo
