// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The neck of the current instrument, tuning and capo, as the voicing finder
// takes it: the open pitches already carry the tuning's octave marks.

#include "analysis/voicing_finder.h"

namespace tavlo {

struct Tavlo;

VoicingNeck CurrentVoicingNeck(const Tavlo& tavlo);

}  // namespace tavlo
