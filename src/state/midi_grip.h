// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which grip shows keys received over MIDI on the current neck.

#include <optional>
#include <vector>

#include "analysis/voicing_finder.h"

namespace tavlo {

struct Tavlo;

struct KeysGrip {
    Voicing grip;
    bool exact = false;  // it sounds exactly the keys
};

// The MIDI key of pitch number 0 on the instrument in use: the same key the
// sound output gives it (the options' base note moved by the tuning's
// register), so a key received is the string and fret that would sound it.
int KeyOfPitchZero(const Tavlo& tavlo);

// The grip that sounds exactly the keys (MIDI key numbers, rising) when the
// neck can; else the voicing finder's first grip of the chord the keys name
// first; nothing when they name no chord either.
std::optional<KeysGrip> GripOfKeys(Tavlo& tavlo, const std::vector<int>& keys);

}  // namespace tavlo
