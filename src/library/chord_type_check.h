// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the marked interval panels make a chord type that the chord list
// can place and the chords file reads back as it was stored.

#include <optional>
#include <string>
#include <vector>

#include "library/chord_workshop_panels.h"

namespace tavlo {

// What is wrong with a chord type of these intervals, as a message for the
// user naming the interval, or nothing.
std::optional<std::string> ChordTypeFault(const std::vector<MarkedInterval>& intervals);

}  // namespace tavlo
