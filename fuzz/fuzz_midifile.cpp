// SPDX-License-Identifier: GPL-3.0-or-later
// Standard MIDI File reader: any bytes are read or refused, never read past
// their end, crash or hang; what is read is in time order, its events are
// what the listener takes, and the chords landed from it hold real keys.

#include <cstddef>
#include <cstdint>
#include <span>

#include "midi_in/song_chords.h"
#include "reader_checks.h"

using tavlo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavlo::SmfReading reading = tavlo::ReadStandardMidiFile(std::span(data, size));
    if (!reading.error.empty()) {
        Require(reading.song.events.empty(), "a refused file brings no events");
        return 0;
    }
    const tavlo::MidiSong& song = reading.song;
    Require(!song.meters.empty() && song.meters.front().tick == 0, "a metre holds from the start");
    for (std::size_t i = 0; i < song.events.size(); ++i) {
        const auto& e = song.events[i];
        Require(e.event.channel >= 0 && e.event.channel < 16, "a channel is one of 16");
        Require(e.event.key >= 0 && e.event.key < 128, "a key is a MIDI key");
        if (i == 0) continue;
        Require(song.events[i - 1].tick <= e.tick, "events are in tick order");
        Require(song.events[i - 1].seconds <= e.seconds, "time never runs back");
    }
    for (const tavlo::MidiFileChord& chord : tavlo::ChordsOfSong(song)) {
        Require(chord.keys.size() >= 3, "a chord has three keys");
        Require(chord.at.bar >= 1 && chord.at.beat >= 1, "bars and beats count from 1");
    }
    return 0;
}
