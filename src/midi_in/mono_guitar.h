// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI guitar in mono mode sends each string on a channel of its own, so
// the grip comes straight from the strings: the string is the channel, the
// fret the key above that open string. Guitars number their strings from the
// highest, so the first channel is the highest string.

#include <optional>

#include "analysis/voicing_finder.h"
#include "midi_in/held_notes.h"

namespace tavlo {

inline constexpr int kMonoGuitarOff = 0;

// Tavlo's string (0 the lowest) of a channel (0 to 15), or nothing when the
// channel carries no string. `firstChannel` counts from 1; 0 is off.
std::optional<int> MonoGuitarString(int channel, int firstChannel, int stringCount);

// The frets the strings hold now: the highest key sounding on each string's
// channel (a hammer-on sounds above the note it leaves), counted from the
// nut; a silent string, or a key the string cannot reach, is muted.
// `baseKey` is the MIDI key of pitch number 0.
Voicing MonoGuitarGrip(const HeldNotes& held, int firstChannel, const VoicingNeck& neck,
                       int baseKey);

}  // namespace tavlo
