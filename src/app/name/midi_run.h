// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --midi: the chords of Standard MIDI Files over time.

#include <iosfwd>

#include "app/name/namer.h"
#include "app/name/options.h"

namespace tavlo::name {

// One block of lines per file (one JSON line with --json), in the order
// given; every file is tried, and the run ends with kExitBadInput when any
// could not be read. Nothing is written to disk.
int RunMidiFiles(Namer& namer, const NamerOptions& options, std::ostream& out);

}  // namespace tavlo::name
