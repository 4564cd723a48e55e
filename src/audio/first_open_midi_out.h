// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlo's MIDI output: the first of several outputs that opens serves.

#include <filesystem>
#include <memory>
#include <vector>

#include "state/interfaces.h"

namespace tavlo::audio {

class FirstOpenMidiOut : public MidiOut {
  public:
    explicit FirstOpenMidiOut(std::vector<std::unique_ptr<MidiOut>> outputs);

    // Lets the outputs that can start their slow part of opening now.
    void Prepare();

    // Tries each output in order; false when none opens.
    bool Open() override;
    void Send(std::uint32_t packedMessage) override;
    void Close() override;
    // True when no output's Open would wait: every Prepare has finished.
    bool ReadyToOpen() override;
    // The output that serves is lost; the next Open tries every output again.
    bool Lost() override;

    // The output that opened, or nothing.
    MidiOut* Active() const { return active_; }

  private:
    std::vector<std::unique_ptr<MidiOut>> outputs_;
    MidiOut* active_ = nullptr;
};

// The built-in synthesizer first, so sound works without MIDI hardware;
// then the first external MIDI port.
std::unique_ptr<FirstOpenMidiOut> MakeDefaultMidiOut(const std::filesystem::path& programFolder);

}  // namespace tavlo::audio
