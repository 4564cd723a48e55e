// SPDX-License-Identifier: GPL-3.0-or-later
// "Sound" in the chord workshop: the chord being edited, or the chord type of
// the current row, on the root the window shows.

#include <cstddef>

#include "library/chord_workshop_panels.h"
#include "state/chord_workshop.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

namespace tavlo {

// In an edit state the sound comes from the marked panels, so an unsaved chord can be heard; in
// Browse it comes from the stored type of the current row. It returns nothing when no panel is
// marked or no row is current.
std::optional<IntervalChordSound> ChordWorkshopSound(const Tavlo& tavlo,
                                                     const ChordWorkshop& workshop) {
    IntervalChordSound sound;
    sound.root = workshop.WorkshopKey + RootDegree(workshop);  // not reduced: 0..22
    if (workshop.WorkshopState != ChordWorkshopState::Browse) {
        const std::vector<MarkedInterval> marked = MarkedIntervals(workshop.intervalPanels);
        if (marked.empty()) return std::nullopt;
        // Marks beyond kMaxChordNotes are dropped, and the slots after the last mark are not
        // written here.
        for (std::size_t k = 0; k < marked.size() && k < kMaxChordNotes; ++k) {
            // A panel's index is its interval in semitones above the root, the same value
            // FillIntervals stores as Semitones.
            sound.intervals[k] = marked[k].panel;
        }
        return sound;
    }
    const std::optional<int> chord = CurrentRowChord(workshop);
    if (!chord) return std::nullopt;
    const ChordRecord& type = tavlo.chords.Chords[static_cast<std::size_t>(*chord)];
    // A stored type's unused slots carry -1, as FillIntervals writes them.
    for (std::size_t k = 0; k < kMaxChordNotes; ++k) sound.intervals[k] = type.Semitones[k];
    return sound;
}

void OnChordWorkshopSound(Tavlo& tavlo, const ChordWorkshop& workshop, bool pressed) {
    // Both MIDI and the chord-sound option must be on, and then press and release are ignored
    // alike.
    if (!tavlo.midi.MidiEnabled || !tavlo.midi.MidiSoundChordFlag) return;
    const std::optional<IntervalChordSound> sound = ChordWorkshopSound(tavlo, workshop);
    if (!sound) return;
    SoundIntervalChord(tavlo, pressed ? kSoundPress : kSoundRelease, sound->intervals, sound->root);
}

}  // namespace tavlo
