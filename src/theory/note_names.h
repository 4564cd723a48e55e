// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavlo {

inline constexpr std::array<const char*, 17> kRootSpellings = {
    "C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};

// The 31 x 17 table: row 0 the unison, then for each simple interval b2 .. 7
// its interval spelling followed by its enharmonic spelling.
const std::array<std::array<std::string, 17>, 31>& NoteLookupTable();

// A chord tone named relative to its root, by interval or, when enharmonic,
// with plain sharps. Compound intervals are spelled as their simple ones.
std::string LookupIntervalNote(std::string_view intervalName, std::string_view rootName,
                               bool enharmonic);

// The interval spelling above any root spelling, a letter with accidentals
// ("Cb", "E#" too): the letter by the degree, the accidentals by the
// distance. "?" for an interval name the table does not hold, "" for none.
std::string SpellIntervalAbove(std::string_view intervalName, std::string_view rootName);

}  // namespace tavlo
