// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/first_open_midi_out.h"

#include <utility>

#include "audio/port_midi_out.h"
#include "audio/sound_font.h"
#include "audio/synth_midi_out.h"

namespace tavlo::audio {

FirstOpenMidiOut::FirstOpenMidiOut(std::vector<std::unique_ptr<MidiOut>> outputs)
    : outputs_(std::move(outputs)) {}

// Only the SynthMidiOut outputs have a Prepare; the others are passed over.
void FirstOpenMidiOut::Prepare() {
    for (const std::unique_ptr<MidiOut>& output : outputs_) {
        if (auto* synth = dynamic_cast<SynthMidiOut*>(output.get())) synth->Prepare();
    }
}

// Closing first means an Open after a lost output starts again from the first output, so the
// synthesizer is preferred to a port whenever it opens.
bool FirstOpenMidiOut::Open() {
    Close();
    for (const std::unique_ptr<MidiOut>& output : outputs_) {
        if (output->Open()) {
            active_ = output.get();
            return true;
        }
    }
    return false;
}

// Every output must be ready, not just the first, since Open reaches the later ones when the
// earlier fail. An empty list counts as ready.
bool FirstOpenMidiOut::ReadyToOpen() {
    for (const std::unique_ptr<MidiOut>& output : outputs_) {
        if (!output->ReadyToOpen()) return false;
    }
    return true;
}

bool FirstOpenMidiOut::Lost() {
    return active_ != nullptr && active_->Lost();
}

// Messages sent while no output is open are dropped.
void FirstOpenMidiOut::Send(std::uint32_t packedMessage) {
    if (active_ != nullptr) active_->Send(packedMessage);
}

void FirstOpenMidiOut::Close() {
    if (active_ != nullptr) active_->Close();
    active_ = nullptr;
}

// The order of the pushes is the order in which Open tries the outputs.
std::unique_ptr<FirstOpenMidiOut> MakeDefaultMidiOut(const std::filesystem::path& programFolder) {
    std::vector<std::unique_ptr<MidiOut>> outputs;
    outputs.push_back(std::make_unique<SynthMidiOut>(SoundFontCandidates(programFolder)));
    outputs.push_back(std::make_unique<PortMidiOut>());
    return std::make_unique<FirstOpenMidiOut>(std::move(outputs));
}

}  // namespace tavlo::audio
