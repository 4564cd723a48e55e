#pragma once
// Option lines that speak of one tuning of the instrument library:
//
//     <key>=<instrument><TAB><tuning><TAB><value>
//
// Names cannot hold a TAB, so the fields never run together. The instrument
// is matched ignoring letter case (the workshop keeps such names apart), the
// tuning exactly.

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

struct TuningLine {
    std::string instrument;
    std::string tuning;
    std::string value;
};

// Nothing unless the text is three TAB-separated fields, both names given.
std::optional<TuningLine> SplitTuningLine(std::string_view text);
std::string JoinTuningLine(std::string_view instrument, std::string_view tuning,
                           std::string_view value);

struct TuningRef {
    Instrument* instrument = nullptr;  // set when the instrument exists
    Tuning* tuning = nullptr;          // set when it has the tuning too
};

TuningRef FindTuning(InstrumentLibrary& library, std::string_view instrument,
                     std::string_view tuning);

// Whether an option line names a tuning of the library.
bool NamesLibraryTuning(InstrumentLibrary& library, std::string_view text);

}  // namespace tavlo
