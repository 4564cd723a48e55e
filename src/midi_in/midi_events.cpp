// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/midi_events.h"

namespace tavlo {

namespace {

constexpr int kAllSoundOff = 120;
constexpr int kAllNotesOff = 123;

}  // namespace

// Needs three bytes even for kinds with one data byte. Data bytes are masked to seven bits, and
// the channel is the status's low four bits: 0x93 0x3C 0x00 becomes a note off for key 60 on
// channel 3.
std::optional<MidiInEvent> ReadChannelMessage(std::span<const std::uint8_t> message) {
    if (message.size() < 3) return std::nullopt;
    const int status = message[0];
    const int first = message[1] & 0x7F;
    const int second = message[2] & 0x7F;
    MidiInEvent event;
    event.channel = status & 0x0F;
    switch (status & 0xF0) {
        case 0x80:
            event.kind = MidiInKind::NoteOff;
            event.key = first;
            return event;
        case 0x90:
            event.kind = second == 0 ? MidiInKind::NoteOff : MidiInKind::NoteOn;
            event.key = first;
            return event;
        case 0xB0:
            if (first == kSustainController) {
                event.kind = MidiInKind::Pedal;
                // Value 63 is up and 64 is down.
                event.down = second >= 64;
                return event;
            }
            // Mode messages from 123 to 127 also end every note of the channel.
            if (first == kAllSoundOff || first >= kAllNotesOff) {
                event.kind = MidiInKind::AllNotesOff;
                return event;
            }
            // Other controllers say nothing about which keys sound.
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace tavlo
