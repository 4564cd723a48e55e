// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/hearing.h"

#include <algorithm>
#include <cmath>

#include "listen/spectrum.h"

namespace tavlo::listen {

namespace {

constexpr int kOctave = 12;

}  // namespace

HeardChord HearChord(const std::vector<float>& samples, int sampleRate, const NoteRange& range) {
    HeardChord chord;
    const Strum strum = FindStrum(samples, sampleRate);
    // No strum, in silence or a recording too quiet, leaves `heard` false with no problem.
    if (!strum.found) return chord;
    const Spectrum spectrum = SettledSpectrum(samples, sampleRate, strum.settled, chord.problem);
    // A problem is set only when the FFT library cannot be opened; the chord then goes back
    // unheard, with that reason.
    if (!chord.problem.empty()) return chord;
    const FoundNotes found = FindNotes(FindPartials(spectrum), range);
    // Rounded to whole cents, e.g. 12.6 becomes 13.
    chord.tuningCents = static_cast<int>(std::lround(found.tuningCents));
    for (const FoundNote& note : found.notes) chord.keys.push_back(note.key);
    std::sort(chord.keys.begin(), chord.keys.end());
    // MIDI keys are multiples of 12 at each C, so key % 12 is the pitch class: 64 gives 4, an E.
    for (int key : chord.keys) chord.notes.push_back(key % kOctave);
    std::sort(chord.notes.begin(), chord.notes.end());
    chord.notes.erase(std::unique(chord.notes.begin(), chord.notes.end()), chord.notes.end());
    // One pitch class, a single note or its octaves, is not a chord; the keys are cleared too, so
    // an unheard chord carries no notes.
    if (chord.notes.size() < 2) {
        chord.keys.clear();
        chord.notes.clear();
        return chord;
    }
    chord.heard = true;
    // The keys are sorted ascending, so the front is the lowest: keys 40, 47, 52 give bass 4.
    chord.bass = chord.keys.front() % kOctave;
    return chord;
}

}  // namespace tavlo::listen
