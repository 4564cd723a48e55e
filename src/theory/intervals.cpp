// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/intervals.h"

namespace tavlo {

namespace {

// Degree 0..15 -> semitones above the root in the major scale; 0 is no degree.
constexpr std::array<int, 16> kIntervalLookupTable = {-1, 0,  2,  4,  5,  7,  9,  11,
                                                      12, 14, 16, 17, 19, 21, 23, 24};

// Semitones 0..23 -> the name a distance is shown under.
constexpr std::array<const char*, 24> kIntervalTable = {
    "1", "b2", "2", "b3", "3",  "4",  "b5",  "5",  "#5",  "6",  "b7",  "7",
    "8", "b9", "9", "#9", "10", "11", "#11", "12", "b13", "13", "#13", "14"};

// Rank 0..23 -> pattern. "[#]" stands for a literal "#", since a bare "#"
// in a pattern would match any digit.
constexpr std::array<const char*, 24> kIntervalSortTable = {
    "",    "3", "b3", "2",    "b2", "4",  "5",     "b5", "[#]5", "6",   "7",     "b7",
    "bb7", "9", "b9", "[#]9", "10", "11", "[#]11", "12", "13",   "b13", "[#]13", "14"};

constexpr int kHighestDegree = 15;

}  // namespace

const std::array<int, 16>& IntervalLookupTable() {
    return kIntervalLookupTable;
}
const std::array<const char*, 24>& IntervalTable() {
    return kIntervalTable;
}
const std::array<const char*, 24>& IntervalSortTable() {
    return kIntervalSortTable;
}

int LookupIntervalSemitones(std::string_view intervalName) {
    if (intervalName.empty()) return -1;
    int accidentals = 0;
    std::size_t i = 0;
    for (; i < intervalName.size(); ++i) {
        char c = intervalName[i];
        if (c == 'b' || c == 'B') {
            --accidentals;
        } else if (c == '#') {
            ++accidentals;
        } else {
            break;
        }
    }
    if (i == intervalName.size()) return accidentals;

    while (i < intervalName.size() && intervalName[i] == ' ') ++i;
    // The number saturates past the table, so a long run of digits can
    // neither overflow nor reach beyond it: any degree above 15 is no degree.
    int degree = 0;
    for (; i < intervalName.size() && intervalName[i] >= '0' && intervalName[i] <= '9'; ++i) {
        degree = degree * 10 + (intervalName[i] - '0');
        if (degree > kHighestDegree) degree = kHighestDegree + 1;
    }
    if (degree > kHighestDegree) degree = 0;
    return accidentals + kIntervalLookupTable[static_cast<std::size_t>(degree)];
}

}  // namespace tavlo
