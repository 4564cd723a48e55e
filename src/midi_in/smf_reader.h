// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Standard MIDI File read into timed events: formats 0 and 1, running
// status, tempo and metre changes, SMPTE time. Only the bytes given are read;
// a file that ends inside a chunk or an event is refused, not guessed at.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "midi_in/midi_events.h"

namespace tavlo {

struct TimedMidiEvent {
    double seconds = 0;
    std::int64_t tick = 0;
    MidiInEvent event;
};

struct MeterChange {
    std::int64_t tick = 0;
    int numerator = 4;
    int denominator = 4;  // the note value of a beat: 4 a quarter, 8 an eighth
};

struct MidiSong {
    int format = 0;
    int ticksPerQuarter = 480;
    std::vector<TimedMidiEvent> events;  // in time order; at one tick, in track order
    std::vector<MeterChange> meters;     // in tick order, the first at tick 0
};

struct SmfReading {
    MidiSong song;
    std::string error;  // not empty: the bytes are no file Tavlo can read
};

SmfReading ReadStandardMidiFile(std::span<const std::uint8_t> bytes);

struct BarBeat {
    int bar = 1;   // counted from 1
    int beat = 1;  // counted from 1 within the bar
};

// Where a tick falls in the song's metre.
BarBeat BarBeatAt(const MidiSong& song, std::int64_t tick);

}  // namespace tavlo
