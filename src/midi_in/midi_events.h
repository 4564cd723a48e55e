// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Tavlo listens to in MIDI: the notes, the sustain pedal and the
// controllers that silence a channel. Everything else a port or a file
// carries (pitch bend, programs, system messages) says nothing about which
// keys sound.

#include <cstdint>
#include <optional>
#include <span>

namespace tavlo {

enum class MidiInKind { NoteOn, NoteOff, Pedal, AllNotesOff };

struct MidiInEvent {
    MidiInKind kind = MidiInKind::NoteOn;
    int channel = 0;    // 0 to 15; the drums' channel 10 is 9
    int key = 0;        // NoteOn, NoteOff
    bool down = false;  // Pedal: pressed

    bool operator==(const MidiInEvent&) const = default;
};

inline constexpr int kDrumChannel = 9;
inline constexpr int kSustainController = 64;

// One channel message (status byte first) as an event, or nothing when it is
// none of the kinds above. A note on with velocity 0 is a note off, as the
// MIDI standard has it; the pedal counts as down from value 64 on.
std::optional<MidiInEvent> ReadChannelMessage(std::span<const std::uint8_t> message);

}  // namespace tavlo
