// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MIDI input ports through RtMidi: the ALSA sequencer's ports where the
// sequencer exists, and a running JACK server's MIDI ports. Neither system
// is required; with none the port list says why.

#include <memory>
#include <string>

#include "state/midi_input.h"

class RtMidiIn;

namespace tavlo::audio {

class PortMidiIn : public MidiIn {
  public:
    PortMidiIn();
    ~PortMidiIn() override;

    MidiInPorts Ports() override;
    bool Open(const std::string& port, Receiver receiver) override;
    void Close() override;

    const std::string& Problem() const { return problem_; }

  private:
    std::unique_ptr<RtMidiIn> port_;
    Receiver receiver_;
    std::string problem_;
};

// A JACK server answers. RtMidi's JACK input would crash on a virtual port
// without one, and asking it must not start a server.
bool JackServerRuns();

// A port list entry names its system first: "ALSA: ..." or "JACK: ...".
inline constexpr const char* kAlsaPrefix = "ALSA: ";
inline constexpr const char* kJackPrefix = "JACK: ";

}  // namespace tavlo::audio
