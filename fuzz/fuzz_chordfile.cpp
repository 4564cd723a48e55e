// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the chord file reader, then opens whatever it
// read against a small library: no input may crash, and a refused import
// must leave the libraries as they were.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text_file.h"
#include "files/chord_file_import.h"
#include "files/chord_file_text.h"
#include "files/chord_preview.h"
#include "library/chord_sort.h"
#include "library/chords_text.h"
#include "library/instruments_text.h"
#include "state/chord_file_state.h"
#include "state/tavlo.h"

namespace {

using namespace tavlo;

// The header text that ParseChordFileText is asked to find at the start of the input.
constexpr const char* kHeader = "[Chord File Format (cff) v2.0]";

// A small instrument library of a guitar and a ukulele, each with one tuning, parsed once by
// Loaded.
constexpr const char* kInstruments =
    "[Instruments]\r\n"
    "Guitar\t 6\t 17\t 0\t 0\t 1\t 0\t 1\t 0\t 1\t 0\t 1\t 0\t 0\t 1\t 0\t 0\t 1\t 0\t 0\t 0\t 0\t "
    "0\r\n"
    "Ukulele\t 4\t 15\t 0\t 0\t 1\t 0\t 1\t 0\t 1\t 0\t 0\t 1\t 0\t 1\t 0\t 0\t 1\t 0\t 0\t 0\t "
    "0\t 0\r\n"
    "\r\n[Guitar]\r\nStandard\t 4\t 9\t 2\t 7\t 11\t 4\r\n\r\n"
    "[Ukulele]\r\nStandard\t 7\t 0\t 4\t 9\t 0\t 0\r\n\r\n[End]\r\n";

constexpr const char* kChords =
    "[Chords]\r\n"
    "5\tpower chord\t1\t5\t\t\t\t\r\n"
    "\tmajor\t1\t3\t5\t\t\t\r\n"
    "m\tminor\t1\tb3\t5\t\t\t\r\n"
    "7\tdominant seventh\t1\t3\t5\tb7\t\t\r\n"
    "\r\n[Modes]\r\nI\tMajor\t1\t\t2\t\t3\t4\t\t5\t\t6\t\t7\r\n\r\n[End]\r\n";

struct Libraries {
    InstrumentLibrary instruments;
    ChordLibrary chords;
};

// Parsed and sorted once per process and then copied into the state for each input. A parse that
// returns true means the embedded text failed, so the run aborts rather than fuzzing against an
// empty library.
const Libraries& Loaded() {
    static const Libraries libraries = [] {
        Libraries l;
        if (ParseInstrumentsText(kInstruments, l.instruments) ||
            ParseChordsText(kChords, l.chords)) {
            std::abort();
        }
        SortChords(l.chords);
        return l;
    }();
    return libraries;
}

// Aborts so that the fuzzer records the input as a crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // Allocated once and reused across inputs, so every field an input touches is reset below
    // before use.
    static Tavlo* tavlo = new Tavlo;
    ChordFileRecord& record = tavlo->chordFile.record;
    record = ChordFileRecord{};
    // Only input that is not a chord file stops here. Every other outcome still goes through
    // preview layout and formatting.
    if (ParseChordFileText(text, kHeader, record).outcome == ChordFileParse::NotChordFile) return 0;
    (void)LayoutChordPreview(record);
    (void)FormatChordFileText(record);

    tavlo->instruments = Loaded().instruments;
    tavlo->chords = Loaded().chords;
    tavlo->fingering = Fingering{};
    // Snapshots taken as text, so that a refused import can be compared field for field.
    const std::string instrumentsBefore = FormatInstrumentsText(tavlo->instruments);
    const std::string chordsBefore = FormatChordsText(tavlo->chords);
    // A true result counts as refused. Both libraries must then format exactly as before.
    if (ImportChordFileRecord(*tavlo)) {
        Check(FormatInstrumentsText(tavlo->instruments) == instrumentsBefore);
        Check(FormatChordsText(tavlo->chords) == chordsBefore);
        return 0;
    }
    // Whatever was opened, the libraries still read back from their files.
    InstrumentLibrary instruments;
    ChordLibrary chords;
    // After an accepted import, each library must still format into text that parses without
    // error.
    Check(!ParseInstrumentsText(FormatInstrumentsText(tavlo->instruments), instruments));
    Check(!ParseChordsText(FormatChordsText(tavlo->chords), chords));
    const Instrument& current = tavlo->instruments.Current();
    // Each string of the current instrument is either unfingered (-1) or fretted between the capo
    // and the last fret.
    for (int s = 0; s < current.StringCount; ++s) {
        const int fret = tavlo->fingering.Fret[static_cast<std::size_t>(s)];
        Check(fret == -1 || (fret >= tavlo->instruments.CurrentCapo && fret <= current.FretCount));
    }
    return 0;
}
