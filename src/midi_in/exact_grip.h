// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grip that sounds exactly the given pitches, each on a string of its
// own, as a player would reach for it: pitches rising with the strings, the
// hand within a small span and four fingers, low on the neck.

#include <optional>
#include <vector>

#include "analysis/voicing_finder.h"

namespace tavlo {

// `pitches` are pitch numbers as the neck counts them (its open pitches plus
// the fret), each once. Nothing when the neck cannot sound them all at once.
std::optional<Voicing> ExactGrip(const VoicingNeck& neck, const std::vector<int>& pitches);

}  // namespace tavlo
