// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/port_midi_out.h"

#include <RtMidi.h>

#include <vector>

#include "sound/midi_message.h"

namespace tavlo::audio {

namespace {

#if defined(__linux__)
constexpr RtMidi::Api kApi = RtMidi::LINUX_ALSA;  // never JACK, which may start a server
#else
// UNSPECIFIED lets RtMidi choose the platform's own compiled-in API.
constexpr RtMidi::Api kApi = RtMidi::UNSPECIFIED;
#endif

}  // namespace

bool IsPassThroughPort(const std::string& name) {
    // A prefix test, so "Midi Through Port-0" counts as well.
    return name.rfind("Midi Through", 0) == 0;
}

PortMidiOut::PortMidiOut() = default;

PortMidiOut::~PortMidiOut() {
    Close();
}

bool PortMidiOut::Open() {
    // Dropping any open port first means a failed Open leaves no port open.
    Close();
    try {
        auto port = std::make_unique<RtMidiOut>(kApi, "Tavlo");
        const unsigned int count = port->getPortCount();
        // Takes the first port in RtMidi's order that is not a pass-through.
        for (unsigned int i = 0; i < count; ++i) {
            std::string name = port->getPortName(i);
            if (IsPassThroughPort(name)) continue;
            port->openPort(i, "Tavlo");
            // Member state is set only on success. On failure the local unique_ptr frees the
            // RtMidiOut when Open returns.
            port_ = std::move(port);
            portName_ = std::move(name);
            return true;
        }
        problem_ = "no MIDI output port";
    } catch (const RtMidiError& error) {
        problem_ = error.getMessage();
    }
    return false;
}

void PortMidiOut::Send(std::uint32_t packedMessage) {
    if (!port_) return;
    const ShortMessage message = UnpackShortMessage(packedMessage);
    // For example, a note-on is sent as three bytes, while a program change of Kind() 0xC0 is sent
    // as two.
    std::vector<unsigned char> bytes = {static_cast<unsigned char>(message.status),
                                        static_cast<unsigned char>(message.first)};
    // A program change has one data byte on the wire.
    if (message.Kind() != 0xC0) bytes.push_back(static_cast<unsigned char>(message.second));
    try {
        port_->sendMessage(&bytes);
    } catch (const RtMidiError&) {
        // A failed send is silent.
    }
}

void PortMidiOut::Close() {
    if (port_) {
        try {
            port_->closePort();
        } catch (const RtMidiError&) {
        }
    }
    port_.reset();
    // PortName reads empty whenever no port is open.
    portName_.clear();
}

}  // namespace tavlo::audio
