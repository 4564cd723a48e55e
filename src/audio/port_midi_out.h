// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An external MIDI output port through RtMidi: ALSA on Linux, the Windows
// multimedia MIDI mapper's devices on Windows, Core MIDI on macOS.

#include <memory>
#include <string>

#include "state/interfaces.h"

class RtMidiOut;

namespace tavlo::audio {

class PortMidiOut : public MidiOut {
  public:
    PortMidiOut();
    ~PortMidiOut() override;

    // Opens the first output port that can sound; false when there is none.
    bool Open() override;
    void Send(std::uint32_t packedMessage) override;
    void Close() override;

    const std::string& PortName() const { return portName_; }
    const std::string& Problem() const { return problem_; }

  private:
    std::unique_ptr<RtMidiOut> port_;
    std::string portName_;
    std::string problem_;
};

// ALSA's "Midi Through" port only passes messages on to whatever is
// connected to it, which is nothing on a plain system: choosing it would
// give silence without the message that says so.
bool IsPassThroughPort(const std::string& name);

}  // namespace tavlo::audio
