// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/interval_names.h"

#include "theory/chord_tone_names.h"
#include "theory/intervals.h"

namespace tavlo {

bool IsKnownIntervalName(std::string_view name) {
    // A name the chord-tone spelling can write is accepted first; any other must equal one of the
    // interval table's names exactly, letter case included.
    if (SimpleIntervalIndex(name) >= 0) return true;
    for (const char* tableName : IntervalTable()) {
        if (name == tableName) return true;
    }
    return false;
}

}  // namespace tavlo
