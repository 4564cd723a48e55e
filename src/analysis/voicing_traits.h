// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three things a player hears or feels in a grip at once, which the ranking
// weighs: the standard shell of a seventh chord, a rub between an open
// string and a fretted note, and the familiar open shapes.

#include "analysis/voicing_grip_facts.h"

namespace tavlo {

// The standard shell: the root in the bass, then the third and the seventh,
// in either order, on the next two sounding strings (x3x35x for C7, x7678x
// for E7#9), tensions above them, and no open string: a shell moves up and
// down the neck as it is. Between the root and the next note one string may
// be muted, damped by the finger on the root (3x34xx for G7).
bool IsShell(const GripFacts& grip);

// Muted strings between the lowest sounding string and the next one.
int MutedAboveBass(std::span<const int> frets);

// An open string a minor second or ninth above or below a fretted note (the
// open G and the fretted G# of 020004 for E7#9): the open string rings on,
// and the hand cannot move the clash apart. A major seventh, the same pitch
// classes the other way round, is the colour of a maj7 chord (x32000), no
// rub. On more than four strings a second right above the bass (303000 for
// G13, G and A at the bottom) rubs too: low down, a second is a growl.
bool HasRub(const GripFacts& grip);

// The familiar open chords: open strings ringing beside a hand within the
// first three frets, up to the highest string, no string muted among them
// (x32010, 022100, x32310, xx0232). Under a seventh chord an open string
// that rings a tension (the ninth, the thirteenth) makes no familiar shape:
// those grips are happenings of the tuning.
bool IsOpenShape(const GripFacts& grip);

}  // namespace tavlo
