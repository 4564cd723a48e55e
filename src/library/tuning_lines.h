// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Option lines that speak of one tuning of the instrument library:
//
//     <key>=<instrument><TAB><tuning><TAB><value>
//     <key>=<instrument><TAB><strings> strings, <frets> frets<TAB><tuning><TAB><value>
//
// Names cannot hold a TAB, so the fields never run together. The short form
// names the first instrument of that name, letter case ignored (the workshop
// keeps such names apart); the tuning is matched exactly.
//
// A chord file can bring a second instrument of one of our names, with
// another neck ("Ukulele" with 12 frets beside ours with 15). Such namesakes
// are told apart as the instrument lists tell them: the first keeps the short
// form, each later one is written with its strings and frets, and that form
// names the instrument of exactly that name, strings and frets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/instrument.h"

namespace tavlo {

// Option lines read but not applied (naming no tuning of the library, or
// unreadable): written back untouched unless a tuning of that name now exists.
struct UnappliedTuningLines {
    std::vector<std::string> unapplied;
};

// The neck that tells an instrument from its namesakes.
struct InstrumentShape {
    int strings = 0;
    int frets = 0;

    bool operator==(const InstrumentShape&) const = default;
};

// The instrument and tuning a line speaks of.
struct TuningLineName {
    std::string instrument;
    std::string tuning;
    std::optional<InstrumentShape> shape;  // set for a later namesake

    bool operator==(const TuningLineName&) const = default;
};

struct TuningLine {
    TuningLineName name;
    std::string value;
};

// Nothing unless the text is three TAB-separated fields, both names given, or
// four with "<n> strings, <n> frets" second.
std::optional<TuningLine> SplitTuningLine(std::string_view text);
std::string JoinTuningLine(const TuningLineName& name, std::string_view value);

// How the lines name tuning `tuning` of instrument `instrument`: with the
// instrument's strings and frets when an earlier instrument has its name.
TuningLineName LineNameOf(const InstrumentLibrary& library, int instrument, int tuning);

struct TuningRef {
    Instrument* instrument = nullptr;  // set when the instrument exists
    Tuning* tuning = nullptr;          // set when it has the tuning too
};

TuningRef FindTuning(InstrumentLibrary& library, const TuningLineName& name);

// Whether an option line names a tuning of the library.
bool NamesLibraryTuning(InstrumentLibrary& library, std::string_view text);

}  // namespace tavlo
