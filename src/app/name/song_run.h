// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --song: the chords of ChordPro songs with their grips.

#include <iosfwd>

#include "app/name/options.h"

namespace tavlo {
struct Tavlo;
}

namespace tavlo::name {

// One song after another, in the order given; every file is tried. Returns
// 2 when any file could not be read.
int RunSongs(const Tavlo& tavlo, const NamerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavlo::name
