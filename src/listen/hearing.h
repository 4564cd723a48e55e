// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What chord a recorded strum sounds: its notes, its bass and its tuning.

#include <string>
#include <vector>

#include "listen/note_finding.h"

namespace tavlo::listen {

struct HeardChord {
    bool heard = false;      // false: silence, noise, or fewer than two notes
    std::vector<int> keys;   // MIDI key numbers, lowest first
    std::vector<int> notes;  // their pitch classes, C = 0, ascending, each once
    int bass = -1;           // pitch class of the lowest note
    int tuningCents = 0;     // the instrument against A = 440 Hz
    std::string problem;     // not empty: the hearing could not run (a library is missing)
};

HeardChord HearChord(const std::vector<float>& samples, int sampleRate, const NoteRange& range);

}  // namespace tavlo::listen
