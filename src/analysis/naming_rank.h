// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a player would name a grip: of the chord names that fit, the one with
// the fewest points comes first. Points stand for what a player hears as
// strange in a name: tones of the chord that do not sound, a bass that is not
// the root, a chord without a third, a name that spells out an omission, and
// altered tones.
//
// Worked case: G C F, G in the bass. "Csus4 (G)" costs 4 (its fifth in the
// bass) + 6 (no third) = 10; "G7sus4(no5)" costs 6 (no third) + 5 (a seventh
// named without its fifth) = 11; "Fsus2 (G)" costs 6 (another bass) + 6 = 12.
// A player says Csus4 over G.

#include "analysis/pitch_set.h"
#include "library/chord_record.h"

namespace tavlo {

// The points of one chord type on one root for the sounding pitch classes
// (every fingered one a tone of the type on that root) and the bass. A bass
// not heard as one (the lowest pitch of a re-entrant tuning, such as the
// ukulele's high G string above its C) costs nothing.
int NamingCost(const ChordRecord& type, int root, PitchMask sounding, int bass,
               bool bassHeard = true);

}  // namespace tavlo
