// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/port_midi_in.h"

#include <RtMidi.h>

#include <filesystem>
#include <system_error>
#include <vector>

#if defined(TAVLO_HAVE_JACK)
#include <jack/jack.h>
#endif

namespace tavlo::audio {

namespace {

// Pairs an RtMidi backend with the text put before its port names, so Open can tell from a listed
// name which backend to ask.
struct Api {
    RtMidi::Api api;
    const char* prefix;
};

// ALSA's sequencer device: without it RtMidi's ALSA input throws on creation.
bool AlsaSequencerExists() {
#if defined(__linux__)
    std::error_code error;
    // The error_code overload makes a failed check count as a missing device instead of throwing.
    return std::filesystem::exists("/dev/snd/seq", error);
#else
    return true;
#endif
}

// On Linux ALSA is listed before JACK and either may be absent. Elsewhere there is one entry with
// an empty prefix, so names are listed bare and every name matches it in Open.
std::vector<Api> AvailableApis() {
    std::vector<Api> apis;
#if defined(__linux__)
    if (AlsaSequencerExists()) apis.push_back({RtMidi::LINUX_ALSA, kAlsaPrefix});
    if (JackServerRuns()) apis.push_back({RtMidi::UNIX_JACK, kJackPrefix});
#else
    apis.push_back({RtMidi::UNSPECIFIED, ""});
#endif
    return apis;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // Searching backward from position 0 can only match at the start, so this is a prefix test.
    return text.rfind(prefix, 0) == 0;
}

// Tavlo's own output would only echo what Tavlo plays.
bool IsOwnPort(const std::string& name) {
    return StartsWith(name, "Tavlo");
}

// Runs on RtMidi's input thread. `user` is the address of the receiver_ member, which is why Close
// stops the port before clearing it.
void Deliver(double /*deltaSeconds*/, std::vector<unsigned char>* message, void* user) {
    auto* receiver = static_cast<MidiIn::Receiver*>(user);
    if (message != nullptr && *receiver) {
        (*receiver)(std::vector<std::uint8_t>(message->begin(), message->end()));
    }
}

#if defined(TAVLO_HAVE_JACK)
void Quiet(const char*) {}
#endif

}  // namespace

bool JackServerRuns() {
#if defined(TAVLO_HAVE_JACK)
    // Without a server the library would print its failure to connect.
    jack_set_error_function(Quiet);
    jack_set_info_function(Quiet);
    jack_status_t status{};
    // JackNoStartServer makes the open fail instead of launching a server, and the probe client is
    // closed at once.
    jack_client_t* client = jack_client_open("tavlo-probe", JackNoStartServer, &status);
    if (client == nullptr) return false;
    jack_client_close(client);
    return true;
#else
    return false;
#endif
}

PortMidiIn::PortMidiIn() = default;

PortMidiIn::~PortMidiIn() {
    Close();
}

MidiInPorts PortMidiIn::Ports() {
    MidiInPorts ports;
    const std::vector<Api> apis = AvailableApis();
    if (apis.empty()) {
        ports.problem = "no MIDI system (neither an ALSA sequencer nor a JACK server)";
        return ports;
    }
    for (const Api& api : apis) {
        try {
            // This RtMidiIn exists only to list ports and is destroyed at the end of each pass.
            RtMidiIn in(api.api, "Tavlo");
            const unsigned int count = in.getPortCount();
            for (unsigned int i = 0; i < count; ++i) {
                const std::string name = in.getPortName(i);
                if (!IsOwnPort(name)) ports.names.push_back(api.prefix + name);
            }
        } catch (const RtMidiError& error) {
            // A later backend's error replaces an earlier one, and names gathered from backends
            // that worked are kept.
            ports.problem = error.getMessage();
        }
    }
    return ports;
}

bool PortMidiIn::Open(const std::string& port, Receiver receiver) {
    // Any earlier port stops delivering before receiver_ is replaced below.
    Close();
    for (const Api& api : AvailableApis()) {
        if (!StartsWith(port, api.prefix)) continue;
        // "ALSA: Keyboard" becomes "Keyboard", the name RtMidi itself reports.
        const std::string name = port.substr(std::string(api.prefix).size());
        try {
            auto in = std::make_unique<RtMidiIn>(api.api, "Tavlo");
            const unsigned int count = in->getPortCount();
            for (unsigned int i = 0; i < count; ++i) {
                if (in->getPortName(i) != name) continue;
                // The receiver is stored before the callback is set, because Deliver reads it
                // through the pointer to receiver_.
                receiver_ = std::move(receiver);
                in->setCallback(Deliver, &receiver_);
                // Notes and controllers only: no system exclusive, timing or sensing.
                in->ignoreTypes(true, true, true);
                in->openPort(i, "Tavlo input");
                port_ = std::move(in);
                return true;
            }
            // The prefix matched but no port of this backend has the name, so the loop goes on to
            // the next backend.
            problem_ = "the port is gone";
        } catch (const RtMidiError& error) {
            problem_ = error.getMessage();
        }
    }
    // The reason given when no attempt above left one, as when no backend's prefix matches the
    // port.
    if (problem_.empty()) problem_ = "its MIDI system is not running";
    return false;
}

void PortMidiIn::Close() {
    if (port_) {
        try {
            // Closing stops the port's thread first, so no message is
            // delivered while the callback goes.
            port_->closePort();
            port_->cancelCallback();
        } catch (const RtMidiError&) {
        }
    }
    port_.reset();
    // Cleared only after the port is destroyed, so no callback can still be reading it.
    receiver_ = nullptr;
}

}  // namespace tavlo::audio
