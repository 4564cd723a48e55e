// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that sound: held down, or held by the sustain pedal of their
// channel. The drums' channel is never heard. A key struck again under the
// pedal is held by the hand again, so lifting the hand leaves it to the
// pedal, not silent. A key pressed twice before its release (two parts of a
// file on one channel, a common tone played legato) sounds until both
// presses are let go.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "midi_in/midi_events.h"

namespace tavlo {

class HeldNotes {
  public:
    // True when the set of sounding keys changed.
    bool Apply(const MidiInEvent& event);
    // Every channel silent and every pedal up, as when a port closes.
    void Clear();
    std::vector<int> SoundingKeys() const;  // rising, each key once
    bool Sounding(int key) const;
    std::vector<int> ChannelKeys(int channel) const;  // rising, the channel's alone

  private:
    struct Channel {
        std::array<std::uint8_t, 128> presses{};  // presses not yet let go
        std::bitset<128> held;                    // the hand is on the key
        std::bitset<128> sustained;               // released under the pedal
        bool pedal = false;
    };
    static std::vector<int> Keys(const std::bitset<128>& keys);
    std::bitset<128> Union() const;
    std::array<Channel, 16> channels_{};
};

}  // namespace tavlo
