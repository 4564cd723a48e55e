#pragma once
// A heard strum named on the instrument in use: the neck the hearing
// listens for, and the grip it chooses.

#include <optional>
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

}  // namespace tavlo
