// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/chord_type_check.h"

#include <cstddef>

#include "base/pattern.h"
#include "base/quoted.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

constexpr std::size_t kMinIntervals = 2;

// The chord list orders chord types by the names of their second to sixth
// intervals; a name without a place in that order cannot be listed.
bool Sortable(const std::string& name) {
    const auto& table = IntervalSortTable();
    for (std::size_t rank = 1; rank < table.size(); ++rank) {
        if (MatchesPattern(name, table[rank])) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ChordTypeFault(const std::vector<MarkedInterval>& intervals) {
    if (intervals.size() < kMinIntervals) {
        return "A chord type needs at least two intervals. Mark another interval and try again.";
    }
    // The scan names a chord by the root it finds among the fingered notes;
    // a type without its root can never be named.
    if (intervals.front().panel != 0) {
        return "A chord type needs its root, the interval \"1\". Mark the root and try again.";
    }
    for (std::size_t k = 0; k < intervals.size(); ++k) {
        const MarkedInterval& interval = intervals[k];
        const std::string name = interval.name.empty()
                                     ? IntervalTable()[static_cast<std::size_t>(interval.panel)]
                                     : interval.name;
        if (interval.name.empty() || LookupIntervalSemitones(name) != interval.panel) {
            return "The interval " + Quoted(name) +
                   " would read back as another interval. Un-select it and try again.";
        }
        if (k > 0 && !Sortable(name)) {
            return "The chord list cannot place a chord type with the interval " + Quoted(name) +
                   ". Un-select " + Quoted(name) + " or pick a mode that names it otherwise, " +
                   "then try again.";
        }
    }
    return std::nullopt;
}

}  // namespace tavlo
