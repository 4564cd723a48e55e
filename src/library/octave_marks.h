// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Octave marks: the strings of a tuning that sound above the rising rule.
//
// The open strings rise from string to string by rule, which is right for a
// guitar and wrong for a re-entrant tuning: the ukulele's G C E A has its G
// between the E and the A, not below the C. A mark raises a string by whole
// octaves after the rule (the ukulele's G by one; the five-string banjo's
// short drone, a fourth above its top D, by two).
//
// Instrums.dat keeps its format, so the marks live in Tavlo.opt, one list line
// per marked tuning:
//
//     OctaveMarks=<instrument><TAB><tuning><TAB><one digit per string>
//     OctaveMarks=Ukulele	Standard	1000
//
// The digits run from the lowest string (index 0) and count octaves, 0 to 2.
// (library/tuning_lines.h tells how the names are matched and how a second
// instrument of one name is told apart.) A line that names nothing here, or
// gives another number of strings than the instrument has, is ignored and kept as it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/instrument.h"
#include "library/tuning_lines.h"

namespace tavlo {

inline constexpr std::string_view kOctaveMarksKey = "OctaveMarks";
inline constexpr int kMaxOctaveMark = 2;

struct OctaveMarkLine {
    std::string instrument;
    std::string tuning;
    std::vector<int> octaves;                // one per string, lowest first
    std::optional<InstrumentShape> shape{};  // a later namesake's strings and frets

    bool operator==(const OctaveMarkLine&) const = default;
};

// Nothing when the value is not three TAB-separated fields with 1 to 6 digits
// of 0..kMaxOctaveMark.
std::optional<OctaveMarkLine> ParseOctaveMarkLine(std::string_view value);
std::string FormatOctaveMarkLine(const OctaveMarkLine& line);

// Whether any of the first stringCount strings is marked.
bool HasOctaveMarks(const Tuning& tuning, int stringCount);

// Marks the tuning that an option line names, or gives the reason it cannot:
// the line unreadable, no such tuning, or another number of strings.
std::optional<std::string> ApplyOctaveMarkLine(InstrumentLibrary& library,
                                               const std::string& value);

}  // namespace tavlo
