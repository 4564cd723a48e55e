// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/mono_guitar.h"

#include <algorithm>
#include <cstddef>

namespace tavlo {

// firstChannel counts from 1 and channel from 0, hence the -1. With firstChannel 1 and six
// strings, channel 0 is string 5, the highest, channel 5 is string 0, and channel 6 carries no
// string.
std::optional<int> MonoGuitarString(int channel, int firstChannel, int stringCount) {
    if (firstChannel == kMonoGuitarOff) return std::nullopt;
    const int fromFirst = channel - (firstChannel - 1);
    if (fromFirst < 0 || fromFirst >= stringCount) return std::nullopt;
    return stringCount - 1 - fromFirst;
}

Voicing MonoGuitarGrip(const HeldNotes& held, int firstChannel, const VoicingNeck& neck,
                       int baseKey) {
    Voicing grip;
    grip.frets.fill(-1);
    // The string count is capped at kMaxStrings, so every slot fits grip.frets.
    const int strings = std::min(static_cast<int>(neck.openPitches.size()), kMaxStrings);
    grip.stringCount = strings;
    for (int channel = 0; channel < 16; ++channel) {
        const auto string = MonoGuitarString(channel, firstChannel, strings);
        if (!string) continue;
        const auto slot = static_cast<std::size_t>(*string);
        const std::vector<int> keys = held.ChannelKeys(channel);
        if (keys.empty()) continue;
        // ChannelKeys is rising, so back() is the highest key. Key 69 with baseKey 0 on an open
        // pitch of 64 gives fret 5.
        const int fret = keys.back() - baseKey - neck.openPitches[slot];
        if (fret >= neck.capo && fret <= neck.fretCount) grip.frets[slot] = fret;
    }
    return grip;
}

}  // namespace tavlo
