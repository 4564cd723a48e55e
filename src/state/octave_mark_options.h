#pragma once
// The octave marks between Tavlo.opt and the instrument library.

namespace tavlo {

struct Tavlo;

// Puts the marks of the options into the library's tunings (every other
// tuning unmarked), logs the lines it ignores, and renews the open-string
// pitches. Called once the options are read, never on a pitch update.
void ApplyOctaveMarkOptions(Tavlo& tavlo);

// Writes the library's marks back into the options, after a change to them
// (the workshop's OK): renamed and deleted tunings take their lines along.
void StoreOctaveMarkOptions(Tavlo& tavlo);

}  // namespace tavlo
