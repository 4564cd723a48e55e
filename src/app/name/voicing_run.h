// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --voicings: the grips of a chord on the chosen instrument.

#include <iosfwd>

#include "app/name/options.h"

namespace tavlo {
struct Tavlo;
}

namespace tavlo::name {

// Lists the grips of options.voicings on the loaded instrument, tuning and
// capo. Returns the exit status: 2 when the chord or the bass cannot be read.
int RunVoicings(const Tavlo& tavlo, const NamerOptions& options, std::ostream& out,
                std::ostream& err);

}  // namespace tavlo::name
