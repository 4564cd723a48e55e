// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --listen: recordings of a strum, each heard and named.

#include <iosfwd>

#include "app/name/namer.h"

namespace tavlo::name {

// One line per recording, in the order given; every file is tried, and the
// run ends with kExitBadInput when any held no chord or could not be read.
int RunListen(Namer& namer, const NamerOptions& options, std::ostream& out);

}  // namespace tavlo::name
