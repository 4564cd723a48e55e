// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tunings' octave marks and registers between Tavlo.opt and the
// instrument library.

namespace tavlo {

struct Tavlo;

// Puts the marks and registers of the options into the library's tunings
// (every other tuning unmarked, in the rising rule's octave), logs the lines
// it ignores, and renews the open-string pitches. Called once the options are
// read, never on a pitch update.
void ApplyTuningOptions(Tavlo& tavlo);

// Writes the library's marks and registers back into the options, after a
// change to them (the workshop's OK): renamed and deleted tunings take their
// lines along.
void StoreTuningOptions(Tavlo& tavlo);

}  // namespace tavlo
