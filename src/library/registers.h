// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers: the octave each tuning sounds in.
//
// The rising rule and the octave marks give the open strings' pitches from
// one another, so they fix a tuning's shape but not its height: without more
// every instrument would start in the guitar's octave, and a ukulele would
// sound G3 C3 E3 A3. A register names the scientific octave of the first
// string as it sounds, marks included (the ukulele's G4: 4), and moves the
// whole tuning there by whole octaves. It never changes a pitch class.
//
// Like the marks it lives in Tavlo.opt, one list line per tuning:
//
//     Register=<instrument><TAB><tuning><TAB><octave>
//     Register=Ukulele	Standard	4
//
// (library/tuning_lines.h tells how the names are matched and how a second
// instrument of one name is told apart.)
//
// A tuning without a line keeps the rising rule's octave: its first string
// sounds in octave 2 (plus its mark), as the guitar's E2 does.

#include <optional>
#include <string>
#include <string_view>

#include "library/instrument.h"
#include "library/tuning_lines.h"

namespace tavlo {

inline constexpr std::string_view kRegisterKey = "Register";
// B0, a five-string bass's low string, up to octave 6: with frets and
// marks above it every string stays inside MIDI's keys.
inline constexpr int kLowestRegister = 0;
inline constexpr int kHighestRegister = 6;
// The octave of the rising rule's pitch 0, C2.
inline constexpr int kRuleOctave = 2;

struct RegisterLine {
    std::string instrument;
    std::string tuning;
    int octave = kRuleOctave;
    std::optional<InstrumentShape> shape{};  // a later namesake's strings and frets

    bool operator==(const RegisterLine&) const = default;
};

// Nothing when the value is not three TAB-separated fields ending in one
// octave number from kLowestRegister to kHighestRegister.
std::optional<RegisterLine> ParseRegisterLine(std::string_view value);
std::string FormatRegisterLine(const RegisterLine& line);

// Gives the tuning that an option line names its register, or the reason it
// cannot: the line unreadable, or no such tuning.
std::optional<std::string> ApplyRegisterLine(InstrumentLibrary& library, const std::string& value);

}  // namespace tavlo
