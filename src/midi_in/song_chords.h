// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chords of a MIDI song over time, landed as a player's chords land
// (see ChordLanding), one entry per chord that a bar holds.

#include <cstdint>
#include <vector>

#include "midi_in/chord_landing.h"
#include "midi_in/smf_reader.h"

namespace tavlo {

struct MidiFileChord {
    std::vector<int> keys;  // MIDI keys, rising
    double seconds = 0;     // when its first key was pressed
    std::int64_t tick = 0;
    BarBeat at;
};

// An arpeggio that fills a chord in lands more than once on its way; within
// a bar it stays one chord, with every key it gathered. A chord struck
// again in the same bar is not listed twice.
std::vector<MidiFileChord> ChordsOfSong(const MidiSong& song, int landingMs = kDefaultLandingMs);

}  // namespace tavlo
