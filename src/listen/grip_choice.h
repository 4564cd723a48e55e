// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grip that most likely sounded a heard chord.

#include <optional>

#include "analysis/voicing_finder.h"
#include "library/chord_record.h"
#include "listen/hearing.h"

namespace tavlo::listen {

// Of the grips that sound exactly the heard pitch classes with the heard
// bass, the first in the finder's order that sounds every heard key
// (octaves included), or else the one that misses the fewest. `baseKey` is the
// MIDI key of the neck's semitone number 0. Nothing when no grip sounds them.
std::optional<Voicing> ChooseGrip(const VoicingNeck& neck, int baseKey, const ChordLibrary& library,
                                  const HeardChord& chord);

}  // namespace tavlo::listen
