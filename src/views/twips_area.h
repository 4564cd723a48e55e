// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle in twips (1440 per inch), as window layouts are given.

namespace tavlo {

struct TwipsArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TwipsArea&) const = default;
};

}  // namespace tavlo
