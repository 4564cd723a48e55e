// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A heard strum named on the instrument in use: the neck the hearing
// listens for, and the grip it chooses.

#include <optional>
#include <string>
#include <vector>

#include "analysis/voicing_finder.h"
#include "listen/hearing.h"

namespace tavlo {

struct Tavlo;

struct ListeningNeck {
    VoicingNeck neck;
    int baseKey = 0;  // MIDI key of the neck's semitone number 0
    listen::NoteRange range;
};

// The current instrument, tuning and capo, with the keys its strings can sound.
ListeningNeck CurrentListeningNeck(const Tavlo& tavlo);

struct HeardGrip {
    listen::HeardChord chord;
    std::optional<Voicing> grip;  // nothing when no chord was heard or no grip sounds it
};

// Hears the recording and chooses the grip on the current neck.
HeardGrip HearGrip(const Tavlo& tavlo, const std::vector<float>& samples, int sampleRate);

// Texts the Listen button shows.
inline constexpr const char* kNothingHeard = "no chord heard";
inline constexpr const char* kNoGripHeard = "no grip on this instrument sounds the notes heard";

// A recording from the microphone heard: its likeliest grip becomes the
// fingering and every view follows, as a click on the fingerboard would do;
// no data file changes. Logs what was heard. Returns what to tell the user
// when nothing changed (nothing heard, no grip), else an empty text.
std::string OnRecordingHeard(Tavlo& tavlo, const std::vector<float>& samples, int sampleRate);

}  // namespace tavlo
