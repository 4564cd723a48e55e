// SPDX-License-Identifier: GPL-3.0-or-later
// Whole libraries saved and read back: what a save writes, the next start
// reads back equal, for the delivered files and for every name the checks
// let in, however much it looks like a file's own lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library/golden.h"
#include "library/chords_text.h"
#include "library/instruments_text.h"
#include "library/library_names.h"

namespace tavlo {
namespace {

// Names that look like the lines of one file or another.
const std::vector<std::string> kHostileNames = {
    "Instruments",
    "instruments",
    "END",
    "End",
    "Chords",
    "Modes",
    "Tuning",
    "Chord",
    "Guitar",
    "guitar",
    "C#-tuned",
    "Lute [8]",
    "*",
    "?",
    "#",
    "]",
    "[",
    "[End]",
    "[Guitar]",
    " [Guitar]",
    "The End",
    "Instruments 2",
    "[Chord File Format (cff) v2.0]",
    "x]",
    "Open\tG",
    "",
};

std::string Why(const std::string& name) {
    return "name \"" + name + "\"";
}

void ExpectSameInstruments(const InstrumentLibrary& a, const InstrumentLibrary& b) {
    ASSERT_EQ(a.InstrumentCount, b.InstrumentCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.InstrumentCount); ++i) {
        const Instrument& x = a.Instruments[i];
        const Instrument& y = b.Instruments[i];
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.StringCount, y.StringCount) << x.Name;
        EXPECT_EQ(x.FretCount, y.FretCount) << x.Name;
        EXPECT_TRUE(std::equal(x.Dots.begin(), x.Dots.begin() + kStoredDots, y.Dots.begin()))
            << x.Name;
        ASSERT_EQ(x.TuningCount, y.TuningCount) << x.Name;
        for (std::size_t t = 0; t < static_cast<std::size_t>(x.TuningCount); ++t) {
            EXPECT_EQ(x.Tunings[t].Name, y.Tunings[t].Name) << x.Name;
            EXPECT_TRUE(std::equal(x.Tunings[t].Notes.begin(),
                                   x.Tunings[t].Notes.begin() + kMaxStrings,
                                   y.Tunings[t].Notes.begin()))
                << x.Name << " " << x.Tunings[t].Name;
        }
    }
}

void ExpectSameChords(const ChordLibrary& a, const ChordLibrary& b) {
    ASSERT_EQ(a.ChordCount, b.ChordCount);
    for (std::size_t c = 0; c < static_cast<std::size_t>(a.ChordCount); ++c) {
        EXPECT_EQ(a.Chords[c].Name, b.Chords[c].Name);
        EXPECT_EQ(a.Chords[c].Description, b.Chords[c].Description);
        EXPECT_EQ(a.Chords[c].Intervals, b.Chords[c].Intervals) << a.Chords[c].Name;
    }
    ASSERT_EQ(a.ModeCount, b.ModeCount);
    for (std::size_t m = 0; m < static_cast<std::size_t>(a.ModeCount); ++m) {
        EXPECT_EQ(a.Modes[m].Name, b.Modes[m].Name);
        EXPECT_EQ(a.Modes[m].Intervals, b.Modes[m].Intervals) << a.Modes[m].Name;
    }
}

void ExpectInstrumentsRoundTrip(const InstrumentLibrary& library) {
    InstrumentLibrary again;
    const std::string saved = FormatInstrumentsText(library);
    ASSERT_EQ(ParseInstrumentsText(saved, again), std::nullopt) << saved;
    ExpectSameInstruments(library, again);
}

void ExpectChordsRoundTrip(const ChordLibrary& library) {
    ChordLibrary again;
    const std::string saved = FormatChordsText(library);
    ASSERT_EQ(ParseChordsText(saved, again), std::nullopt) << saved;
    ExpectSameChords(library, again);
}

InstrumentLibrary DeliveredInstruments() {
    InstrumentLibrary library;
    EXPECT_EQ(ParseInstrumentsText(test::ReadDelivered("Instrums.dat"), library), std::nullopt);
    return library;
}

ChordLibrary DeliveredChords() {
    ChordLibrary library;
    EXPECT_EQ(ParseChordsText(test::ReadDelivered("Chords.dat"), library), std::nullopt);
    return library;
}

TEST(LibraryRoundTrip, DeliveredLibrariesReadBackEqual) {
    ExpectInstrumentsRoundTrip(DeliveredInstruments());
    ExpectChordsRoundTrip(DeliveredChords());
}

// Each name the checks allow is put into the delivered library as an
// instrument (before the others, so that a misread header would swallow
// them), as a tuning, as a chord type's name and description and as a mode.
TEST(LibraryRoundTrip, EveryAllowedNameReadsBackAsItself) {
    for (const std::string& name : kHostileNames) {
        SCOPED_TRACE(Why(name));
        if (!InstrumentNameFault(name) && !name.empty()) {
            InstrumentLibrary library = DeliveredInstruments();
            Instrument added = library.Instruments[0];
            added.Name = name;
            added.FretCount = 12;  // beside the delivered "Guitar" of 17
            std::move_backward(library.Instruments.begin(),
                               library.Instruments.begin() + library.InstrumentCount,
                               library.Instruments.begin() + library.InstrumentCount + 1);
            library.Instruments[0] = added;
            ++library.InstrumentCount;
            ExpectInstrumentsRoundTrip(library);
        }
        if (!StoredNameFault(name) && !name.empty()) {
            InstrumentLibrary instruments = DeliveredInstruments();
            Instrument& guitar = instruments.Instruments[0];
            guitar.Tunings[static_cast<std::size_t>(guitar.TuningCount++)] = {
                name, {1, 2, 3, 4, 5, 6, 0}};
            ExpectInstrumentsRoundTrip(instruments);

            ChordLibrary chords = DeliveredChords();
            chords.Chords[0].Name = name;
            chords.Chords[1].Description = name;
            chords.Modes[0].Name = name;
            ExpectChordsRoundTrip(chords);
        }
    }
}

// The names the checks refuse are exactly those that would not come back.
TEST(LibraryRoundTrip, SectionLinesAreRefusedAsInstrumentNames) {
    for (const char* name : {"Instruments", "instruments", "END", "End"}) {
        SCOPED_TRACE(Why(name));
        ASSERT_TRUE(InstrumentNameFault(name).has_value());
        EXPECT_EQ(StoredNameFault(name), std::nullopt);  // a fine name for a tuning
    }
    for (const char* name : {"[", "[End]", "Open\tG"}) {
        SCOPED_TRACE(Why(name));
        EXPECT_TRUE(InstrumentNameFault(name).has_value());
        EXPECT_TRUE(StoredNameFault(name).has_value());
    }
}

}  // namespace
}  // namespace tavlo
