// SPDX-License-Identifier: GPL-3.0-or-later
// Instrums.dat reader: any bytes are read or refused, never crash or hang; a
// refused text leaves the table as it was; what is read saves and reads back
// the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "library/instrument.h"
#include "library/instruments_text.h"
#include "reader_checks.h"

namespace {

using tavlo::fuzz::Require;

// The table every input starts from: one instrument, one of its tunings and the closing section,
// read once so a refused text has something to be compared against.
constexpr const char* kStartLibrary =
    "[Instruments]\r\nGuitar\t 6\t 17\t 0\t 0\t 1\t 0\t 1\t 0\t 1\t 0\t 1\t 0\t 0\t 1\t 0\t 0"
    "\t 1\t 0\t 1\t 0\t 0\t 0\r\n\r\n[Guitar]\r\nStandard\t 4\t 9\t 2\t 7\t 11\t 4\r\n\r\n"
    "[End]\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once per process; each input reads into its own copy, so no input sees what an earlier
    // one changed.
    static const auto start = [] {
        auto library = std::make_unique<tavlo::InstrumentLibrary>();
        // The selection is set before reading so the later check can tell whether the reader
        // touched it.
        library->CurrentInstrument = 3;
        library->CurrentTuning = 2;
        library->CurrentCapo = 1;
        Require(!tavlo::ParseInstrumentsText(kStartLibrary, *library), "the start library reads");
        return library;
    }();
    const std::string text = tavlo::fuzz::FileText(data, size);
    auto library = std::make_unique<tavlo::InstrumentLibrary>(*start);
    // A true result means the text was refused; false means it was read.
    if (tavlo::ParseInstrumentsText(text, *library)) {
        Require(*library == *start, "a refused text leaves the table as it was");
        return 0;
    }
    Require(library->InstrumentCount >= 0 && library->InstrumentCount < tavlo::kMaxInstruments,
            "the instrument count fits the table");
    for (int i = 0; i < library->InstrumentCount; ++i) {
        const auto& instrument = library->Instruments[static_cast<std::size_t>(i)];
        Require(instrument.TuningCount >= 0 && instrument.TuningCount < tavlo::kMaxTunings,
                "the tuning count fits the table");
    }
    Require(library->CurrentInstrument == start->CurrentInstrument &&
                library->CurrentTuning == start->CurrentTuning &&
                library->CurrentCapo == start->CurrentCapo,
            "reading leaves the selection to the workspace");

    const std::string saved = tavlo::FormatInstrumentsText(*library);
    // The saved text is read into a fresh copy of the start table, not the parsed one.
    auto again = std::make_unique<tavlo::InstrumentLibrary>(*start);
    Require(!tavlo::ParseInstrumentsText(saved, *again), "a saved table reads back");
    // The comparison is on saved text, so only what FormatInstrumentsText writes must survive the
    // round trip.
    Require(tavlo::FormatInstrumentsText(*again) == saved, "a saved table reads back the same");
    return 0;
}
