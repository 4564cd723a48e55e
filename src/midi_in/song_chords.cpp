// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/song_chords.h"

#include <cstddef>

#include "midi_in/held_notes.h"

namespace tavlo {

namespace {

// A landing in the same bar as the last listed chord does not start a new entry. An extending
// landing replaces that entry's keys and keeps its start time, tick and bar position. A landing
// with the same keys is dropped. Any other landing is appended.
void Add(const MidiSong& song, const LandedChord& landed, std::vector<MidiFileChord>& chords) {
    MidiFileChord chord{landed.keys, landed.started, landed.startedTag,
                        BarBeatAt(song, landed.startedTag)};
    if (!chords.empty() && chords.back().at.bar == chord.at.bar) {
        MidiFileChord& last = chords.back();
        if (landed.extends) {
            last.keys = chord.keys;
            return;
        }
        if (last.keys == chord.keys) return;
    }
    chords.push_back(std::move(chord));
}

}  // namespace

std::vector<MidiFileChord> ChordsOfSong(const MidiSong& song, int landingMs) {
    std::vector<MidiFileChord> chords;
    HeldNotes held;
    ChordLanding landing(landingMs);
    const auto& events = song.events;
    // Each pass takes every event at one tick, so the landing gets at most one update per tick.
    for (std::size_t i = 0; i < events.size();) {
        const double now = events[i].seconds;
        const std::int64_t tick = events[i].tick;
        while (auto landed = landing.Poll(now)) Add(song, *landed, chords);
        bool changed = false;
        bool pressed = false;
        for (; i < events.size() && events[i].tick == tick; ++i) {
            const MidiInEvent& event = events[i].event;
            // The `||` keeps `changed` true once any event at this tick reports a change from
            // Apply.
            changed = held.Apply(event) || changed;
            // Drum-channel notes never count as a press, so percussion cannot start or extend a
            // landing.
            pressed =
                pressed || (event.kind == MidiInKind::NoteOn && event.channel != kDrumChannel);
        }
        // A struck key is passed on even when the held set does not change, such as a note-on for
        // a key already held, so a re-strike still reaches the landing.
        if (changed || pressed) landing.Update(now, held.SoundingKeys(), pressed, tick);
    }
    // Finish flushes the chord that is still landing when the events run out.
    if (auto landed = landing.Finish()) Add(song, *landed, chords);
    return chords;
}

}  // namespace tavlo
