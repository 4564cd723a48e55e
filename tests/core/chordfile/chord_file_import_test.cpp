// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a stored chord: what it selects, what it adds to the libraries,
// what it refuses (changing nothing), and the refresh that follows.

#include "files/chord_file_import.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/chordfile/chord_file_fixture.h"
#include "state/chord_archiver.h"
#include "state/chord_file.h"
#include "state/chord_file_state.h"
#include "state/chord_scan.h"

namespace tavlo {
namespace {

// Pitch classes 0 to 11 for strings 1 to 6. The seventh slot is 0 for the unused string.
constexpr std::array<int, 7> kStandard = {4, 9, 2, 7, 11, 4, 0};  // E A D G B E

// Each test starts from the delivered libraries and a valid record: a C major on a six-string
// Guitar in Standard tuning, capo 0.
class ChordFileImport : public test::ChordFileTest {
  protected:
    void SetUp() override {
        LoadDeliveredLibraries();
        // The record is reset before it is filled, so no field from an earlier SetUp call in the
        // same test carries over.
        record() = ChordFileRecord{};
        record().Header = test::kHeader;
        record().ChordName = "C";
        record().ChordTypeName = "";
        record().ChordTypeDescription = "major";
        record().Intervals = {"1", "3", "5", "", "", "", ""};
        record().InstrumentName = "Guitar";
        record().StringCount = 6;
        record().FretCount = 17;
        record().TuningName = "Standard";
        record().TuningNotes = kStandard;
        // The seventh fret slot is 0 as a file stores it. On import it becomes -1 (muted).
        record().Frets = {-1, 3, 2, 0, 1, 0, 0};
    }

    // Shorthands for the record the import reads and for the instrument library it may select from
    // or add to.
    ChordFileRecord& record() { return tavlo.chordFile.record; }
    InstrumentLibrary& instruments() { return tavlo.instruments; }
    const Instrument& current() { return instruments().Current(); }

    // Linear search by exact name. It returns -1 when no chord type has that name.
    int ChordTypeIndex(const std::string& name) const {
        for (int c = 0; c < tavlo.chords.ChordCount; ++c) {
            if (tavlo.chords.Chords[static_cast<std::size_t>(c)].Name == name) return c;
        }
        return -1;
    }
};

// The current instrument starts at 3, so the test shows the import switching to Guitar. The
// record's seventh fret 0 arrives as -1, and the library texts are unchanged.
TEST_F(ChordFileImport, AKnownChordSelectsAndAddsNothing) {
    instruments().CurrentInstrument = 3;
    record().Capo = 0;
    const std::string before = LibraryTexts();
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(current().Name, "Guitar");
    EXPECT_EQ(instruments().CurrentTuning, 0);
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{-1, 3, 2, 0, 1, 0, -1}));
    EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    EXPECT_EQ(LibraryTexts(), before);
}

// Tunings are matched by their notes, not their name. These notes equal Drop D, so Drop D is
// selected and "My drop D" is not added.
TEST_F(ChordFileImport, SameNotesUnderAnotherNameSelectTheExistingTuning) {
    record().TuningName = "My drop D";
    record().TuningNotes = {2, 9, 2, 7, 11, 4, 0};
    const std::string before = LibraryTexts();
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(instruments().CurrentTuningRecord().Name, "Drop D");
    EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    EXPECT_EQ(LibraryTexts(), before);
}

// Notes that match no Guitar tuning are appended at index TuningCount and selected. The added
// tuning sets ImportAddedItem.
TEST_F(ChordFileImport, ANewTuningIsAddedToTheInstrument) {
    record().TuningName = "All fourths";
    record().TuningNotes = {4, 9, 2, 7, 0, 5, 0};
    const int tunings = current().TuningCount;
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(current().Name, "Guitar");
    EXPECT_EQ(current().TuningCount, tunings + 1);
    EXPECT_EQ(instruments().CurrentTuning, tunings);
    EXPECT_EQ(instruments().CurrentTuningRecord().Name, "All fourths");
    EXPECT_TRUE(tavlo.chordFile.ImportAddedItem);
}

// An unknown name adds an instrument at index InstrumentCount with a single tuning, the record's
// capo and no dots.
TEST_F(ChordFileImport, ANewInstrumentIsAddedWithItsTuningAndCapo) {
    record().InstrumentName = "Lute";
    record().StringCount = 4;
    record().FretCount = 10;
    record().Capo = 2;
    // Only the first StringCount notes are kept. The -1 and 15 on strings 5 and 6 are stored as 0.
    record().TuningNotes = {7,  0,  4, 9,
                            -1, 15, 0};  // notes of missing strings as a hand wrote them
    // Frets past string 4 (the 9 and 99) are not checked; they become -1.
    record().Frets = {2, 4, 2, -1, 9, 99, 0};
    const int count = instruments().InstrumentCount;
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(instruments().InstrumentCount, count + 1);
    EXPECT_EQ(instruments().CurrentInstrument, count);
    EXPECT_EQ(current().Name, "Lute");
    EXPECT_EQ(current().StringCount, 4);
    EXPECT_EQ(current().FretCount, 10);
    EXPECT_EQ(current().TuningCount, 1);
    EXPECT_EQ(current().Dots, (std::array<int, 21>{}));
    EXPECT_EQ(instruments().CurrentTuningRecord().Notes, (std::array<int, 7>{7, 0, 4, 9, 0, 0, 0}));
    EXPECT_EQ(instruments().CurrentCapo, 2);
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{2, 4, 2, -1, -1, -1, -1}));
    EXPECT_TRUE(tavlo.chordFile.ImportAddedItem);

    // What was added can be saved and read back.
    InstrumentLibrary again;
    // Formatting and parsing again shows that the added instrument survives a save and reload.
    EXPECT_EQ(ParseInstrumentsText(FormatInstrumentsText(instruments()), again), std::nullopt);
    EXPECT_EQ(again.InstrumentCount, count + 1);
}

// A chord type missing from the library is added when it has a description, and the list is
// re-sorted. Here #9 is 14 + 1 = 15 semitones, and 15 mod 12 = 3, so pitch class 3 is set.
TEST_F(ChordFileImport, AMissingChordTypeWithADescriptionIsAddedAndSorted) {
    record().ChordTypeName = "maj7#9";
    record().ChordTypeDescription = "major seventh sharp ninth";
    record().Intervals = {"1", "3", "5", "7", "#9", "", ""};
    const int count = tavlo.chords.ChordCount;
    // The template's chord type stays the template's after the sort.
    tavlo.tmpl.Template.ChordIndex = ChordTypeIndex("13");
    ASSERT_GE(tavlo.tmpl.Template.ChordIndex, 0);
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(tavlo.chords.ChordCount, count + 1);
    const int added = ChordTypeIndex("maj7#9");
    ASSERT_GE(added, 0);
    const ChordRecord& type = tavlo.chords.Chords[static_cast<std::size_t>(added)];
    EXPECT_EQ(type.IntervalCount, 5);
    EXPECT_EQ(type.Semitones[4], 15);
    EXPECT_TRUE(type.PitchClasses[3]);
    EXPECT_TRUE(tavlo.chordFile.ImportAddedItem);
    EXPECT_EQ(tavlo.chords.Chords[static_cast<std::size_t>(tavlo.tmpl.Template.ChordIndex)].Name,
              "13");
    ChordLibrary again;
    EXPECT_EQ(ParseChordsText(FormatChordsText(tavlo.chords), again), std::nullopt);
}

// In each case the chord type cannot be added, yet the chord still opens. The chord library is
// unchanged, Fret[1] shows the record's 2, and nothing counts as added.
TEST_F(ChordFileImport, ChordTypesThatCannotBeAddedAreSkippedButTheChordOpens) {
    struct Case {
        const char* what;
        std::array<std::string, 7> intervals;
        const char* name;
        const char* description;
    } cases[] = {
        {"no description, as when no chord was named",
         {"1", "3", "5", "7", "#9", "", ""},
         "maj7#9",
         ""},
        {"an interval the chord list cannot place", {"1", "3", "#4", "", "", "", ""}, "x", "x"},
        {"no interval name at all", {"1", "3", "q", "", "", "", ""}, "x", "x"},
        {"a single interval", {"1", "", "", "", "", "", ""}, "x", "x"},
        {"a name read as a header", {"1", "2", "b5", "14", "", "", ""}, "[x]", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().Intervals = c.intervals;
        record().ChordTypeName = c.name;
        record().ChordTypeDescription = c.description;
        record().Frets = {0, 2, 2, 1, 0, 0, 0};
        // Captured per case, because each case compares against the chord library as it stood just
        // before the import.
        const std::string chords = FormatChordsText(tavlo.chords);
        EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
        EXPECT_EQ(FormatChordsText(tavlo.chords), chords);
        EXPECT_EQ(tavlo.fingering.Fret[1], 2);
        EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    }
}

// Each row holds one change that makes the import refuse. words must appear somewhere in the
// refusal text.
struct RefusalCase {
    const char* what;
    std::function<void(ChordFileRecord&, Tavlo&)> arrange;
    const char* words;  // part of the explanation
};

std::vector<RefusalCase> RefusalCases() {
    // Pads the instruments, the Guitar's tunings and the chord types up to the given counts. It
    // only grows a list below its target, so 0 leaves that list alone. Filler chord types are
    // copies of chord type 1.
    auto fill = [](Tavlo& tavlo, int instruments, int tunings, int chords) {
        InstrumentLibrary& lib = tavlo.instruments;
        for (int i = lib.InstrumentCount; i < instruments; ++i) {
            lib.Instruments[static_cast<std::size_t>(i)].Name = "Filler " + std::to_string(i);
            lib.Instruments[static_cast<std::size_t>(i)].StringCount = 4;
            lib.Instruments[static_cast<std::size_t>(i)].FretCount = 12;
            lib.InstrumentCount = i + 1;
        }
        Instrument& guitar = lib.Instruments[0];
        for (int t = guitar.TuningCount; t < tunings; ++t) {
            guitar.Tunings[static_cast<std::size_t>(t)] = {"T" + std::to_string(t),
                                                           {1, 1, 1, 1, 1, 1, 0}};
            guitar.TuningCount = t + 1;
        }
        for (int c = tavlo.chords.ChordCount; c < chords; ++c) {
            // Copying chord type 1 reuses an existing type rather than adding a new kind of chord.
            tavlo.chords.Chords[static_cast<std::size_t>(c)] = tavlo.chords.Chords[1];
            tavlo.chords.ChordCount = c + 1;
        }
    };
    using Rec = ChordFileRecord&;
    using T = Tavlo&;
    // Every row changes a valid C major record in one respect, so the refusal can only come from
    // that change.
    return {
        {"seven strings", [](Rec r, T) { r.StringCount = 7; }, "7 strings"},
        {"two strings", [](Rec r, T) { r.StringCount = 2; }, "3 to 6 strings"},
        {"no frets", [](Rec r, T) { r.FretCount = 0; }, "1 to 17 frets"},
        {"a long neck fingered beyond every neck of its name",
         [](Rec r, T) {
             // The 22-fret neck is longer than the 17 this record otherwise carries. Fret 19 is
             // beyond every Guitar in the library, so no existing neck can take the grip.
             r.FretCount = 22;
             r.Frets[3] = 19;
         },
         "string 4 is at fret 19, which no instrument \"Guitar\" with 6 strings reaches"},
        {"a long neck in other letters fingered beyond every neck of its name",
         [](Rec r, T) {
             r.InstrumentName = "guitar";
             r.FretCount = 22;
             r.Frets[3] = 19;
         },
         "string 4 is at fret 19, which no instrument \"guitar\" with 6 strings reaches"},
        {"a long neck of a name that is not ours",
         [](Rec r, T) {
             // A long neck is not added as a new instrument: with no Guitar-like match by name, 19
             // frets are refused. The 10-fret Lute earlier was added.
             r.InstrumentName = "Lute";
             r.FretCount = 19;
         },
         "no instrument \"Lute\" with 6 strings"},
        {"a long neck of a name whose strings differ",
         [](Rec r, T) {
             // The name matches, but the 4-string count does not, so the long neck finds no
             // instrument.
             r.StringCount = 4;
             r.FretCount = 19;
         },
         "no instrument \"Guitar\" with 4 strings"},
        {"a chord type without its root",
         [](Rec r, T) {
             r.ChordTypeName = "m7";
             r.ChordTypeDescription = "minor seventh";
             r.Intervals = {"b3", "5", "b7", "", "", "", ""};
         },
         "its chord type \"m7\" has no root, the interval \"1\""},
        {"a chord type without its root or a description",
         [](Rec r, T) { r.Intervals = {"-1", "3", "5", "", "", "", ""}; },
         "its chord type has no root, the interval \"1\""},
        {"capo at 13", [](Rec r, T) { r.Capo = 13; }, "capo"},
        {"negative capo", [](Rec r, T) { r.Capo = -1; }, "capo"},
        {"a fret beyond the neck", [](Rec r, T) { r.Frets[2] = 18; }, "string 3 is at fret 18"},
        {"a fret below -1", [](Rec r, T) { r.Frets[0] = -2; }, "string 1"},
        {"a fret below the capo",
         [](Rec r, T) {
             // With capo 3, string 3 at fret 2 lies below the capo. The other strings at 3 or
             // above are allowed.
             r.Capo = 3;
             r.Frets = {3, 5, 2, 3, 3, 3, 0};
         },
         "below the capo"},
        {"a 16-bit number as a fret", [](Rec r, T) { r.Frets[5] = 32767; }, "string 6"},
        {"a note beyond B", [](Rec r, T) { r.TuningNotes[1] = 12; }, "0 (C) to 11 (B)"},
        {"a missing note", [](Rec r, T) { r.TuningNotes[5] = -1; }, "string 6"},
        {"an instrument name read as a header", [](Rec r, T) { r.InstrumentName = "[Lute"; },
         "cannot begin with \"[\""},
        {"a tuning name read as a header", [](Rec r, T) { r.TuningName = "[Open]"; },
         "cannot begin with \"[\""},
        {"a 26th instrument",
         [fill](Rec r, T t) {
             // 25 instruments fill the library, so the new Lute would be the 26th.
             fill(t, 25, 0, 0);
             r.InstrumentName = "Lute";
         },
         "25 instruments"},
        {"a 26th tuning",
         [fill](Rec r, T t) {
             // The Guitar gets 25 tunings, all of notes 1. These all-0 notes match none of them,
             // so a 26th tuning would be needed.
             fill(t, 0, 25, 0);
             r.TuningNotes = {0, 0, 0, 0, 0, 0, 0};
         },
         "25 tunings"},
        {"a 101st chord type",
         [fill](Rec r, T t) {
             // 100 chord types, plus a new type with a description, would need a 101st.
             fill(t, 0, 0, 100);
             r.ChordTypeName = "maj7#9";
             r.ChordTypeDescription = "major seventh sharp ninth";
             r.Intervals = {"1", "3", "5", "7", "#9", "", ""};
         },
         "100 chord types"},
        {"an instrument named as the instruments file's first section",
         [](Rec r, T) { r.InstrumentName = "Instruments"; }, "\"Instruments\" or \"End\""},
        {"an instrument named as the instruments file's last section",
         [](Rec r, T) { r.InstrumentName = "end"; }, "\"Instruments\" or \"End\""},
        {"a tuning name with a TAB", [](Rec r, T) { r.TuningName = "Open\tG"; }, "TAB"},
    };
}

// A friend's instrument of one of our names but with another neck, or in
// other letters, is added beside ours; both survive the next start apart.
TEST_F(ChordFileImport, AnotherNeckOrSpellingOfOurInstrumentIsAddedBesideIt) {
    // SetUp runs again for each case, so every case imports into freshly loaded libraries.
    struct Case {
        const char* what;
        std::string name;
        int frets;
    };
    for (const Case& c : {Case{"twelve frets", "Guitar", 12}, Case{"fifteen frets", "Guitar", 15},
                          Case{"other letters", "guitar", 17}, Case{"both", "GUITAR", 16}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        record().InstrumentName = c.name;
        record().FretCount = c.frets;
        // Drop D notes: the new instrument keeps them as its only tuning, and Notes[0] reads back
        // as 2.
        record().TuningNotes = {2, 9, 2, 7, 11, 4, 0};  // drop D
        const int count = instruments().InstrumentCount;
        // A copy taken before the import, to show that the first Guitar keeps its own frets and
        // tunings after the round trip.
        const Instrument ours = instruments().Instruments[0];

        EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);

        EXPECT_EQ(instruments().InstrumentCount, count + 1);
        EXPECT_EQ(instruments().CurrentInstrument, count);
        EXPECT_EQ(current().Name, c.name);
        EXPECT_EQ(current().FretCount, c.frets);
        EXPECT_EQ(current().TuningCount, 1);
        EXPECT_TRUE(tavlo.chordFile.ImportAddedItem);
        InstrumentLibrary again;
        ASSERT_EQ(ParseInstrumentsText(FormatInstrumentsText(instruments()), again), std::nullopt);
        EXPECT_EQ(again.Instruments[0].FretCount, ours.FretCount);
        EXPECT_EQ(again.Instruments[0].TuningCount, ours.TuningCount);
        EXPECT_EQ(again.Instruments[static_cast<std::size_t>(count)].Name, c.name);
        EXPECT_EQ(again.Instruments[static_cast<std::size_t>(count)].TuningCount, 1);
        EXPECT_EQ(again.Instruments[static_cast<std::size_t>(count)].Tunings[0].Notes[0], 2);
    }
}

// A neck longer than Tavlo draws is played on our instrument of that name
// and strings whose frets reach the chord; nothing is added.
TEST_F(ChordFileImport, ALongerNeckOpensOnOurInstrumentWhenTheChordFits) {
    // A second Guitar copies the first, and then the first is cut to 14 frets. The highest fret,
    // 12, fits the first Guitar; 15 needs the second, which still has the library's frets.
    struct Case {
        std::array<int, 7> frets;
        bool onTheSecond;  // else on the first Guitar
    };
    for (const Case& c :
         {Case{{-1, 12, 10, 9, 10, 8, 0}, false}, Case{{-1, 15, 14, 12, 13, 12, 0}, true}}) {
        SetUp();
        InstrumentLibrary& lib = instruments();
        const int second = lib.InstrumentCount;
        lib.Instruments[static_cast<std::size_t>(second)] = lib.Instruments[0];
        lib.InstrumentCount = second + 1;
        // Shortened after the copy, so only the first Guitar loses frets 15 and above.
        lib.Instruments[0].FretCount = 14;  // the first Guitar cannot hold fret 15
        record().FretCount = 22;
        record().Frets = c.frets;
        const std::string before = LibraryTexts();

        EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
        // The first Guitar is preferred when its neck reaches every fret. Otherwise the next
        // fitting instrument of the name is used, and nothing is added.
        EXPECT_EQ(lib.CurrentInstrument, c.onTheSecond ? second : 0);
        EXPECT_EQ(lib.CurrentTuning, 0);
        EXPECT_EQ(tavlo.fingering.Fret[1], c.frets[1]);
        EXPECT_EQ(LibraryTexts(), before);
        EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    }
}

// The long neck is matched as the other imports match: in any letters.
TEST_F(ChordFileImport, ALongerNeckOpensOnOurInstrumentInAnyLetters) {
    // Spelling differences in case still find the library's "Guitar" for a 22-fret neck with frets
    // up to 12.
    for (const char* name : {"guitar", "GUITAR"}) {
        SCOPED_TRACE(name);
        SetUp();
        record().InstrumentName = name;
        record().FretCount = 22;
        record().Frets = {-1, 12, 10, 9, 10, 8, 0};
        const std::string before = LibraryTexts();
        EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
        EXPECT_EQ(current().Name, "Guitar");
        EXPECT_EQ(tavlo.fingering.Fret[1], 12);
        EXPECT_EQ(LibraryTexts(), before);
        EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    }
}

// A file that names no chord (every interval "-1", as Tavlo saves a
// fingering it could not name) holds no chord type to refuse.
TEST_F(ChordFileImport, AFileWithoutAChordTypeOpens) {
    // The file names no chord, yet it opens on Ukulele with the stored frets and without any
    // question to the user.
    fixture.dir.Write("unnamed.cff", test::ReadTestData("chord_unnamed.cff"));
    ASSERT_TRUE(ArchiverOpenChord(tavlo, fixture.dir.path().string(), "unnamed.cff"));
    EXPECT_EQ(current().Name, "Ukulele");
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{-1, 2, 4, 2, -1, -1, -1}));
    EXPECT_TRUE(fixture.prompts.questions.empty());
}

// Each row reloads the libraries, applies its change and then sets a known state that the import
// would otherwise overwrite. Any partial change before the refusal would then show.
TEST_F(ChordFileImport, RefusedRecordsChangeNothing) {
    for (const RefusalCase& row : RefusalCases()) {
        SCOPED_TRACE(row.what);
        SetUp();
        ChordFileRecord& r = record();
        row.arrange(r, tavlo);
        instruments().CurrentInstrument = 1;
        instruments().CurrentTuning = 0;
        instruments().CurrentCapo = 0;
        tavlo.fingering.Fret = {0, 0, 0, 0, -1, -1, -1};
        tavlo.chordFile.ImportAddedItem = false;
        const std::string before = LibraryTexts();

        std::optional<std::string> refusal = ImportChordFileRecord(tavlo);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(row.words), std::string::npos) << *refusal;
        // rfind from position 0 checks that the refusal starts with this prefix.
        EXPECT_EQ(refusal->rfind("This chord cannot be opened: ", 0), 0u);
        EXPECT_EQ(LibraryTexts(), before);
        EXPECT_EQ(instruments().CurrentInstrument, 1);
        EXPECT_EQ(instruments().CurrentCapo, 0);
        EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{0, 0, 0, 0, -1, -1, -1}));
        EXPECT_FALSE(tavlo.chordFile.ImportAddedItem);
    }
}

// The capacity limits leave room for exactly what the files can hold.
TEST_F(ChordFileImport, TheLastFreePlacesCanStillBeFilled) {
    // 24 instruments plus the imported Lute make 25, which is accepted, and the full library still
    // formats and parses.
    InstrumentLibrary& lib = instruments();
    for (int i = lib.InstrumentCount; i < 24; ++i) {
        lib.Instruments[static_cast<std::size_t>(i)] = lib.Instruments[1];
        lib.Instruments[static_cast<std::size_t>(i)].Name = "Filler " + std::to_string(i);
    }
    lib.InstrumentCount = 24;
    record().InstrumentName = "Lute";
    EXPECT_EQ(ImportChordFileRecord(tavlo), std::nullopt);
    EXPECT_EQ(lib.InstrumentCount, 25);
    InstrumentLibrary again;
    EXPECT_EQ(ParseInstrumentsText(FormatInstrumentsText(lib), again), std::nullopt);
}

// With ImportAddedItem set, opening refreshes the lists and then the fingerboard views. Only these
// calls are kept from the record, in the order made; ShowScanResultList appears twice.
TEST_F(ChordFileImport, OpeningRefreshesInTheFixedOrderThenShowsMessage3) {
    tavlo.windows.DiagramWindowOpen = true;
    tavlo.fingering.Fret.fill(-1);
    tavlo.chordFile.ImportAddedItem = true;
    fixture.views.calls.clear();
    OnChordFileOpened(tavlo);
    std::vector<std::string> order;
    for (const std::string& call : fixture.views.calls) {
        if (call == "ShowInstrumentList" || call == "UpdateFingerboardLayout" ||
            call == "UpdateFingerboard" || call == "DrawFingerboardDots" ||
            call == "UpdateChordDiagram" || call == "UpdateNotation" ||
            call == "UpdateKeyboardFingering" || call == "ShowTemplateChordList" ||
            call == "ShowScanResultList") {
            order.push_back(call);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ShowInstrumentList", "ShowScanResultList",
                                               "ShowTemplateChordList", "ShowScanResultList",
                                               "UpdateFingerboardLayout", "UpdateFingerboard",
                                               "DrawFingerboardDots", "UpdateChordDiagram",
                                               "UpdateNotation", "UpdateKeyboardFingering"}));
    ASSERT_EQ(fixture.prompts.dialogs.size(), 1u);
    // Exactly one dialog follows, with code text " 103" including its leading space.
    EXPECT_EQ(fixture.prompts.dialogs[0].codeText, " 103");

    // The same open without an added item shows no dialog.
    fixture.prompts.dialogs.clear();
    tavlo.chordFile.ImportAddedItem = false;
    OnChordFileOpened(tavlo);
    EXPECT_TRUE(fixture.prompts.dialogs.empty());
}

TEST_F(ChordFileImport, OpeningNamesTheStoredChord) {
    fixture.dir.Write("c.cff", test::ReadTestData("chord_c_major.cff"));
    tavlo.windows.DiagramWindowOpen = true;
    ASSERT_TRUE(ArchiverOpenChord(tavlo, fixture.dir.path().string(), "c.cff"));
    OnChordFileOpened(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "C");
    EXPECT_EQ(tavlo.toolbar.instrumentList.Text(tavlo.toolbar.instrumentList.selected), "Guitar");
}

// The saved C major file is edited to claim 9 strings. The archiver returns false, shows the
// refusal as one exclamation question and leaves the libraries unchanged.
TEST_F(ChordFileImport, ArchiverShowsARefusalAndStaysOpen) {
    std::string text = test::ReadTestData("chord_c_major.cff");
    text.replace(text.find(" 6\t 17"), 7, " 9\t 17");
    fixture.dir.Write("nine.cff", text);
    const std::string before = LibraryTexts();
    EXPECT_FALSE(ArchiverOpenChord(tavlo, fixture.dir.path().string(), "nine.cff"));
    ASSERT_EQ(fixture.prompts.questions.size(), 1u);
    EXPECT_NE(fixture.prompts.questions[0].text.find("9 strings"), std::string::npos);
    EXPECT_EQ(fixture.prompts.questions[0].icon, Icon::Exclamation);
    EXPECT_EQ(LibraryTexts(), before);
}

// Saving copies the scanned chord, the instrument, the tuning and the frets into the record. A
// muted seventh string is stored as fret 0.
TEST_F(ChordFileImport, SavingFillsTheRecordFromTheChordOnShow) {
    tavlo.windows.DiagramWindowOpen = true;
    tavlo.fingering.Fret = {-1, 3, 2, 0, 1, 0, -1};
    UpdateOpenStringPitches(tavlo);
    ScanChord(tavlo);
    const std::string folder = fixture.dir.path().string();
    ASSERT_TRUE(ArchiverSaveChord(tavlo, folder, "c.cff", "first try"));
    ChordFileRecord saved = record();
    EXPECT_EQ(saved.ChordName, "C");
    EXPECT_EQ(saved.ChordTypeDescription, "major");
    EXPECT_EQ(saved.Description, "first try");
    EXPECT_EQ(saved.InstrumentName, "Guitar");
    EXPECT_EQ(saved.TuningNotes, kStandard);
    EXPECT_EQ(saved.Frets, (std::array<int, 7>{-1, 3, 2, 0, 1, 0, 0}));

    // With every string muted the scan names nothing. The record then holds "..." as its name,
    // "-1" as its first interval and an empty description.
    tavlo.fingering.Fret = {-1, -1, -1, -1, -1, -1, -1};
    ScanChord(tavlo);
    ASSERT_TRUE(ArchiverSaveChord(tavlo, folder, "none.cff", ""));
    EXPECT_EQ(record().ChordName, "...");
    EXPECT_EQ(record().Intervals[0], "-1");
    EXPECT_EQ(record().ChordTypeDescription, "");
}

// The chord lands in the folder on show: a name with a separator is refused.
TEST_F(ChordFileImport, SavingRefusesNamesThatLeaveTheFolder) {
    test::TempAppDir outside;
    const std::string folder = (fixture.dir.path() / "chords").string();
    std::filesystem::create_directory(folder);
    for (const std::string name : {"../x.cff", "sub/x.cff", "..\\x.cff"}) {
        SCOPED_TRACE(name);
        fixture.prompts.questions.clear();
        EXPECT_FALSE(ArchiverSaveChord(tavlo, folder, name, ""));
        ASSERT_EQ(fixture.prompts.questions.size(), 1u);
        EXPECT_EQ(fixture.prompts.questions[0].text,
                  "A file name cannot contain any of the following characters: \\/:*?<>|");
    }
    // "../x.cff" would have landed here in the parent folder.
    EXPECT_FALSE(std::filesystem::exists(fixture.dir.file("x.cff")));
}

// A description the reader would take for a section line is refused before
// any file is written; one that only looks like it is saved and reads back.
TEST_F(ChordFileImport, SavingRefusesADescriptionReadAsASection) {
    // A description that opens with a bracketed section name is refused with a question. One
    // without a closing bracket, or with brackets later in the text, is written and read back
    // intact.
    const std::string folder = fixture.dir.path().string();
    struct Case {
        std::string description;
        bool saved;
    };
    for (const Case& c : {Case{"[Tuning] drop D", false}, Case{"[x]", false},
                          Case{"[no closing bracket", true}, Case{"a [Tuning] inside", true}}) {
        SCOPED_TRACE(c.description);
        fixture.prompts.questions.clear();
        // The file is removed first, so the existence check reflects only this case's save.
        std::filesystem::remove(fixture.dir.file("d.cff"));
        EXPECT_EQ(ArchiverSaveChord(tavlo, folder, "d.cff", c.description), c.saved);
        EXPECT_EQ(std::filesystem::exists(fixture.dir.file("d.cff")), c.saved);
        if (!c.saved) {
            ASSERT_EQ(fixture.prompts.questions.size(), 1u);
            EXPECT_NE(fixture.prompts.questions[0].text.find("chord description"),
                      std::string::npos);
            continue;
        }
        // The record is cleared before reading, so the description and the 17 frets must come from
        // the file.
        record() = ChordFileRecord{};
        ASSERT_TRUE(ChordFile(tavlo, 0, fixture.dir.file("d.cff").string()));
        EXPECT_EQ(record().Description, c.description);
        EXPECT_EQ(record().FretCount, 17);
    }
}

// Answering Cancel makes AskTryAgain return false. The question adds ", try again?" and uses
// OK/Cancel buttons, and the same text is logged with the error prefix.
TEST_F(ChordFileImport, TryAgainIsLoggedAndAsked) {
    fixture.EnableLog();
    fixture.prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(AskTryAgain(tavlo, "Drive not ready"));
    ASSERT_EQ(fixture.prompts.questions.size(), 1u);
    EXPECT_EQ(fixture.prompts.questions[0].text, "Drive not ready, try again?");
    EXPECT_EQ(fixture.prompts.questions[0].buttons, Buttons::OkCancel);
    auto log = fixture.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Tavlo error message: Drive not ready, try again?"),
              log.end());
}

}  // namespace
}  // namespace tavlo
