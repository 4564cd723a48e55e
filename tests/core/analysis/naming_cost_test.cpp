// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking of "Match as players name it": the points of each rule worked
// by hand, the bass of a re-entrant tuning, and the 101 cheapest kept of more
// fits than the list holds.

#include "analysis/naming_rank.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/chord_naming.h"
#include "analysis_fixture.h"

namespace tavlo::test {
namespace {

PitchMask Sounding(const std::vector<int>& pitchClasses) {
    PitchMask mask = 0;
    for (int pitchClass : pitchClasses) mask |= PitchBit(pitchClass);
    return mask;
}

ChordRecord Type(const ChordTypeRow& row) {
    ChordLibrary library;
    AddChordType(library, row);
    return library.Chords[0];
}

constexpr int C = 0, E = 4, F = 5, G = 7, A = 9, Bb = 10;

TEST(NamingCost, EachRuleCountsItsPoints) {
    struct Case {
        const char* what;
        ChordTypeRow type;
        int root;
        std::vector<int> sounding;
        int bass;
        int points;
    };
    const std::vector<Case> cases = {
        {"nothing strange", {"", "major", {"1", "3", "5", "", "", ""}}, C, {C, E, G}, C, 0},
        {"R1 a missing fifth", {"7", "", {"1", "3", "5", "b7", "", ""}}, C, {C, E, Bb}, C, 4},
        {"R1 a missing third", {"7", "", {"1", "3", "5", "b7", "", ""}}, C, {C, G, Bb}, C, 12},
        {"R1 the ninth of a thirteenth is free, its fifth is not",
         {"13", "", {"1", "3", "5", "b7", "9", "13"}},
         C,
         {C, E, Bb, A},
         C,
         4},
        {"R2 the fifth in the bass", {"", "", {"1", "3", "5", "", "", ""}}, C, {C, E, G}, G, 4},
        {"R2 the third in the bass", {"", "", {"1", "3", "5", "", "", ""}}, C, {C, E, G}, E, 5},
        {"R2 another tone in the bass",
         {"7", "", {"1", "3", "5", "b7", "", ""}},
         C,
         {C, E, G, Bb},
         Bb,
         6},
        {"R3 no third", {"sus4", "", {"1", "4", "5", "", "", ""}}, C, {C, F, G}, C, 6},
        {"R4 a seventh named without its fifth",
         {"7(no5)", "", {"1", "3", "b7", "", "", ""}},
         C,
         {C, E, Bb},
         C,
         5},
        {"R4 a thirteenth and seventh without a ninth",
         {"7(13)", "", {"1", "3", "5", "b7", "13", ""}},
         C,
         {C, E, G, Bb, A},
         C,
         2},
        {"R5 an altered ninth",
         {"7#9", "", {"1", "3", "5", "b7", "#9", ""}},
         C,
         {C, E, G, Bb, 3},
         C,
         2},
        {"R5 a flat fifth beside a major third",
         {"(b5)", "", {"1", "3", "b5", "", "", ""}},
         C,
         {C, E, 6},
         C,
         2},
        {"R5 a sharp fifth beside a minor third",
         {"m#5", "", {"1", "b3", "#5", "", "", ""}},
         C,
         {C, 3, 8},
         C,
         2},
        // G C F with G in the bass, four names: a player says Csus4 over G.
        {"G C F as Csus4 (G): fifth in the bass, no third",
         {"sus4", "", {"1", "4", "5", "", "", ""}},
         C,
         {G, C, F},
         G,
         10},
        {"G C F as G7sus4(no5): no third, a seventh without its fifth",
         {"7sus4(no5)", "", {"1", "4", "b7", "", "", ""}},
         G,
         {G, C, F},
         G,
         11},
        {"G C F as Fsus2 (G): another bass, no third",
         {"sus2", "", {"1", "2", "5", "", "", ""}},
         F,
         {G, C, F},
         G,
         12},
        {"G C F as G7sus4: a missing fifth, no third",
         {"7sus4", "", {"1", "4", "5", "b7", "", ""}},
         G,
         {G, C, F},
         G,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamingCost(Type(c.type), c.root, Sounding(c.sounding), c.bass), c.points);
    }
}

TEST(NamingCost, ABassNotHeardAsOneCostsNothing) {
    const ChordRecord major = Type({"", "major", {"1", "3", "5", "", "", ""}});
    EXPECT_EQ(NamingCost(major, C, Sounding({C, E, G}), G, true), 4);
    EXPECT_EQ(NamingCost(major, C, Sounding({C, E, G}), G, false), 0);
}

ChordLibrary SixthAndMinorSeventh() {
    ChordLibrary library;
    AddChordType(library, {"m", "minor", {"1", "b3", "5", "", "", ""}});
    AddChordType(library, {"", "major", {"1", "3", "5", "", "", ""}});
    AddChordType(library, {"6", "major sixth", {"1", "3", "5", "6", "", ""}});
    AddChordType(library, {"m7", "minor seventh", {"1", "b3", "5", "b7", "", ""}});
    return library;
}

// The ukulele's 2000 sounds G4 C4 E4 A4: C is its lowest pitch, yet a player
// hears A minor, and the name still shows the C it has below.
TEST(RankedNaming, AReEntrantTuningChargesNoBass) {
    ChordLibrary library = SixthAndMinorSeventh();
    Fingering fingering;
    fingering.OpenPitch = {31, 24, 28, 33, 0, 0, 0};  // G4 C4 E4 A4 above C2
    fingering.Fret.fill(-1);
    fingering.Fret[0] = 2;
    fingering.Fret[1] = fingering.Fret[2] = fingering.Fret[3] = 0;
    CurrentStrings strings;
    strings.count = 4;
    strings.notes = {7, 0, 4, 9, 0, 0, 0};
    FingeredNotes notes = ReadFingeredNotes(fingering, strings, true);
    EXPECT_EQ(notes.bass, C);
    EXPECT_FALSE(notes.bassHeard);
    ScanResultTable results;
    ASSERT_GT(ListChordNames(library, notes, {kMatchAsPlayersNameIt}, results), 1);
    EXPECT_EQ(results[0].Name, "Am (C)");
    // On a tuning in pitch order the same notes over C are C6.
    notes.bassHeard = true;
    ListChordNames(library, notes, {kMatchAsPlayersNameIt}, results);
    EXPECT_EQ(results[0].Name, "C6");
    // A guitar's strings rise: its bass is heard.
    fingering.OpenPitch = {4, 9, 14, 19, 23, 28, 0};
    EXPECT_TRUE(ReadFingeredNotes(fingering, strings, true).bassHeard);
}

// 48 five-tone types, C D E F# Bb spelled in every way, each fit C E Bb on
// three roots (C, D and F#), each missing two tones: 144 fits costing 24
// points or more, all found before a six-tone seventh on C, whose one missing
// fifth (named twice, 8) and third in the bass (5) cost 13. The list keeps
// the cheapest 101, it first; the scan's order would drop it.
TEST(RankedNaming, KeepsTheCheapestWhenMoreFitThanTheListHolds) {
    ChordLibrary library;
    std::vector<std::string> names;
    for (const char* second : {"2", "9"}) {
        for (const char* third : {"3", "10"}) {
            for (const char* tritone : {"#4", "b5", "#11", "b12"}) {
                for (const char* seventh : {"b7", "b14", "#13"}) {
                    names.push_back("t" + std::to_string(names.size()));
                    AddChordType(library,
                                 {"", "generated", {"1", second, third, tritone, seventh, ""}});
                }
            }
        }
    }
    for (int k = 0; k < library.ChordCount; ++k) {
        library.Chords[static_cast<std::size_t>(k)].Name = names[static_cast<std::size_t>(k)];
    }
    AddChordType(library, {"7x", "seventh", {"1", "3", "5", "b7", "12", "b14"}});
    ASSERT_EQ(library.ChordCount, 49);
    FingeredNotes notes;
    notes.pitchClasses = Sounding({C, E, Bb});
    notes.bass = E;
    notes.distinct = 3;
    ScanResultTable results;
    EXPECT_EQ(ListChordNames(library, notes, {kMatchVeryLoosely}, results), kMaxScanResults);
    bool listed = false;
    for (const ChordRecord& entry : results) listed = listed || entry.Name == "C7x (E)";
    EXPECT_FALSE(listed) << "the scan's order finds it after the list is full";
    EXPECT_EQ(ListChordNames(library, notes, {kMatchAsPlayersNameIt}, results), kMaxScanResults);
    EXPECT_EQ(results[0].Name, "C7x (E)");
    EXPECT_EQ(NamingCost(library.Chords[48], C, notes.pitchClasses, E), 13);
    EXPECT_GE(NamingCost(library.Chords[0], C, notes.pitchClasses, E), 24);
}

}  // namespace
}  // namespace tavlo::test
