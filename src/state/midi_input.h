// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MIDI input: keys held on a port become the fingering. The port's messages
// arrive here on the program's own thread (the port's thread only hands them
// over), so everything below runs like any other handler.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "midi_in/chord_landing.h"
#include "midi_in/held_notes.h"

namespace tavlo {

struct Tavlo;

inline constexpr std::string_view kMidiInputPortKey = "MidiInputPort";
inline constexpr std::string_view kMidiInputLandingKey = "MidiInputLandingMs";
inline constexpr std::string_view kMidiGuitarChannelKey = "MidiGuitarFirstChannel";
inline constexpr int kMaxGuitarFirstChannel = 16;

// The ports a MIDI system offers, or why there is none.
struct MidiInPorts {
    std::vector<std::string> names;
    std::string problem;  // not empty: no MIDI system answered
};

// The world behind the input: RtMidi in the program, a script in tests.
class MidiIn {
  public:
    // Takes one message; may be called on any thread.
    using Receiver = std::function<void(std::vector<std::uint8_t>)>;
    virtual ~MidiIn() = default;
    virtual MidiInPorts Ports() = 0;
    virtual bool Open(const std::string& port, Receiver receiver) = 0;  // true on success
    virtual void Close() = 0;
};

// MIDI input beside the state object: the program owns one next to its
// Tavlo, and tests as many as they like. The settings live in Tavlo.opt.
struct MidiInput {
    MidiIn* system = nullptr;   // nothing: the program listens to no MIDI
    MidiIn::Receiver receiver;  // hands a message on to the program's own thread
    // Kept in Tavlo.opt; an empty port is "None".
    std::string port;
    int landingMs = kDefaultLandingMs;
    int guitarFirstChannel = 0;  // 1 to 16: a guitar in mono mode from that channel; 0 off
    // At run time.
    bool open = false;
    std::string problem;  // why the chosen port is not open
    HeldNotes held;
    ChordLanding landing;
    std::vector<int> shownKeys;  // the keys the fingering shows now
};

// Once the options file is read: port, landing time and guitar channel,
// each its default when missing or unusable.
void ReadMidiInputOptions(Tavlo& tavlo, MidiInput& input);

// Opens the chosen port, if any, once the windows are up; a port that is
// gone leaves the input off with its reason kept, and the program as it was.
void OpenMidiInput(Tavlo& tavlo, MidiInput& input);
// Closes the port and lets go of every key it held.
void CloseMidiInput(MidiInput& input);

// MIDI Options' "Apply": the port (empty for "None"), the landing time and
// the guitar's first channel; logs, keeps them in the options and reopens
// the input when the port changed.
struct MidiInputChoice {
    std::string port;
    int landingMs = kDefaultLandingMs;
    int guitarFirstChannel = 0;
};
void ApplyMidiInputOptions(Tavlo& tavlo, MidiInput& input, const MidiInputChoice& choice);

// One message from the port at `nowMs` on the monotonic clock. Returns when
// the keys sounding now will have held long enough to land, for a timer to
// call OnMidiLandingTime then; nothing when no chord waits.
std::optional<std::int64_t> OnMidiInputMessage(Tavlo& tavlo, MidiInput& input,
                                               std::span<const std::uint8_t> message,
                                               std::int64_t nowMs);
// Shows the chord that has landed by `nowMs`: the fingerboard takes its grip
// and the chord window, keyboard and staff follow.
void OnMidiLandingTime(Tavlo& tavlo, MidiInput& input, std::int64_t nowMs);

}  // namespace tavlo
