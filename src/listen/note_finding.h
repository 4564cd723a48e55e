// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes sounding in a chord's partials: the tuning they share, then note
// after note, the most salient first, each taking its harmonics out of the
// partials so that an overtone is not heard as a note of its own.

#include <vector>

#include "listen/spectrum.h"

namespace tavlo::listen {

// The notes an instrument can sound, as MIDI key numbers (A4 = 69).
struct NoteRange {
    int lowest = 40;
    int highest = 88;
    int mostNotes = 6;  // one per string
};

struct FoundNote {
    int key = 0;
    double salience = 0;  // weighted sum of the harmonics it explained
};

struct FoundNotes {
    double tuningCents = 0;        // the instrument against A = 440 Hz, -50 to 50
    std::vector<FoundNote> notes;  // most salient first
};

// The tuning of the partials: their weighted mean distance from the equal
// temperament on A = 440 Hz, the strongest counting most.
double EstimateTuning(const std::vector<Partial>& partials, double lowestHz, double highestHz);

FoundNotes FindNotes(const std::vector<Partial>& partials, const NoteRange& range);

}  // namespace tavlo::listen
