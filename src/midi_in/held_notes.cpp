// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/held_notes.h"

#include <cstddef>

namespace tavlo {

// Ignores channels outside 0 to 15, the drums' channel and keys outside 0 to 127. It reports a
// change by comparing the union of sounding keys before and after the event.
bool HeldNotes::Apply(const MidiInEvent& event) {
    if (event.channel < 0 || event.channel > 15 || event.channel == kDrumChannel) return false;
    if (event.key < 0 || event.key > 127) return false;
    const std::bitset<128> before = Union();
    Channel& channel = channels_[static_cast<std::size_t>(event.channel)];
    const auto key = static_cast<std::size_t>(event.key);
    switch (event.kind) {
        case MidiInKind::NoteOn:
            // The press count stops at 255 rather than wrapping around.
            if (channel.presses[key] < 255) ++channel.presses[key];
            channel.held.set(key);
            // The key is now held by the hand alone. A later note off with the pedal down moves it
            // back to sustained.
            channel.sustained.reset(key);
            break;
        case MidiInKind::NoteOff:
            if (channel.presses[key] > 0) --channel.presses[key];
            // Other presses are still down, so the key stays held: two note ons and one note off
            // leave a count of 1.
            if (channel.presses[key] > 0) break;
            // Only a key the hand was on passes to the pedal; a note off for a key not held
            // changes nothing.
            if (channel.held.test(key) && channel.pedal) channel.sustained.set(key);
            channel.held.reset(key);
            break;
        case MidiInKind::Pedal:
            channel.pedal = event.down;
            // Lifting the pedal drops every sustained key at once, while keys still under the hand
            // keep sounding.
            if (!event.down) channel.sustained.reset();
            break;
        case MidiInKind::AllNotesOff:
            channel.presses = {};
            channel.held.reset();
            channel.sustained.reset();
            break;
    }
    return Union() != before;
}

void HeldNotes::Clear() {
    channels_ = {};
}

std::bitset<128> HeldNotes::Union() const {
    std::bitset<128> keys;
    // A key sounds if any channel holds it, by hand or by pedal.
    for (const Channel& channel : channels_) keys |= channel.held | channel.sustained;
    return keys;
}

// Scanning upward from 0 makes the list rising, with each key once.
std::vector<int> HeldNotes::Keys(const std::bitset<128>& keys) {
    std::vector<int> list;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (keys.test(key)) list.push_back(static_cast<int>(key));
    }
    return list;
}

std::vector<int> HeldNotes::SoundingKeys() const {
    return Keys(Union());
}

std::vector<int> HeldNotes::ChannelKeys(int channel) const {
    if (channel < 0 || channel > 15) return {};
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    return Keys(c.held | c.sustained);
}

bool HeldNotes::Sounding(int key) const {
    return key >= 0 && key < 128 && Union().test(static_cast<std::size_t>(key));
}

}  // namespace tavlo
