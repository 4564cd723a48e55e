// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which finger holds each string of a grip, as a chart prints it: 1 the
// index to 4 the little finger, 0 for an open or muted string. A grip of
// more than four fretted strings lays the index across its lowest fret; the
// other fingers take the remaining notes from the lowest fret up, lower
// strings first at equal frets (x32010: 0 3 2 0 1 0).

#include <span>
#include <vector>

namespace tavlo {

// frets: one per string from the nut, -1 muted, 0 open (or at the capo).
std::vector<int> GripFingers(std::span<const int> frets, int capo);

}  // namespace tavlo
