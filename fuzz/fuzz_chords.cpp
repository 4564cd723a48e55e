// SPDX-License-Identifier: GPL-3.0-or-later
// Chords.dat reader: any bytes are read or refused, never crash or hang; a
// refused text leaves the library as it was; what is read sorts without
// losing a type, saves, reads back the same and can be scanned.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/chord_sort.h"
#include "library/chords_text.h"
#include "reader_checks.h"
#include "state/chord_scan.h"
#include "state/tavlo.h"

namespace {

using tavlo::fuzz::Require;

constexpr const char* kStartLibrary =
    "[Chords]\r\n\tmajor\t1\t3\t5\t\t\t\r\nm\tminor\t1\tb3\t5\t\t\t\r\n\r\n"
    "[Modes]\r\nI\tIonian\t1\t2\t3\t4\t5\t6\t7\t\t\t\t\t\r\n\r\n[End]\r\n";

// A guitar in standard tuning, so that the scan has strings to read.
tavlo::Tavlo& ScanState() {
    static auto* state = [] {
        auto* t = new tavlo::Tavlo();
        tavlo::Instrument& guitar = t->instruments.Instruments[0];
        guitar.StringCount = 6;
        guitar.FretCount = 17;
        guitar.Tunings[0].Notes = {4, 9, 2, 7, 11, 4, 0};
        guitar.TuningCount = 1;
        t->instruments.InstrumentCount = 1;
        return t;
    }();
    return *state;
}

// Name, description and intervals: what a type is, wherever the sort puts it.
std::vector<std::string> TypeKeys(const tavlo::ChordLibrary& library) {
    std::vector<std::string> keys;
    for (int c = 0; c < library.ChordCount; ++c) {
        const auto& chord = library.Chords[static_cast<std::size_t>(c)];
        std::string key = chord.Name + '\t' + chord.Description;
        for (std::size_t k = 0; k < 6; ++k) key += '\t' + chord.Intervals[k];
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void ScanEveryMode(const tavlo::ChordLibrary& library) {
    tavlo::Tavlo& t = ScanState();
    t.chords = library;
    // C E G Bb D F#: six pitch classes, so every chord size is tried.
    constexpr std::array<std::array<int, 6>, 3> kFingerings = {{
        {8, 7, 5, 3, 3, 2},
        {-1, 3, 2, 0, 1, 0},
        {0, 2, 2, 1, 0, 0},
    }};
    for (const auto& frets : kFingerings) {
        std::copy(frets.begin(), frets.end(), t.fingering.Fret.begin());
        for (int mode = 0; mode < 4; ++mode) {
            t.scan.ScanMatchMode = mode;
            tavlo::ScanChord(t);
            Require(t.scan.ScanResultCount >= 0 && t.scan.ScanResultCount <= tavlo::kMaxScanResults,
                    "the result list stays within its capacity");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto start = [] {
        auto library = std::make_unique<tavlo::ChordLibrary>();
        Require(!tavlo::ParseChordsText(kStartLibrary, *library), "the start library reads");
        return library;
    }();
    const std::string text = tavlo::fuzz::FileText(data, size);
    auto library = std::make_unique<tavlo::ChordLibrary>(*start);
    if (tavlo::ParseChordsText(text, *library)) {
        Require(*library == *start, "a refused text leaves the library as it was");
        return 0;
    }
    Require(library->ChordCount >= 0 && library->ChordCount < tavlo::kMaxChords,
            "the chord count fits the table");
    Require(library->ModeCount >= 0 && library->ModeCount < tavlo::kMaxModes,
            "the mode count fits the table");

    const auto keys = TypeKeys(*library);
    tavlo::SortChords(*library);
    Require(TypeKeys(*library) == keys, "sorting keeps every chord type");

    auto again = std::make_unique<tavlo::ChordLibrary>();
    Require(!tavlo::ParseChordsText(tavlo::FormatChordsText(*library), *again),
            "a saved library reads back");
    tavlo::SortChords(*again);
    Require(tavlo::FormatChordsText(*again) == tavlo::FormatChordsText(*library),
            "a saved library reads back the same");

    ScanEveryMode(*library);
    return 0;
}
