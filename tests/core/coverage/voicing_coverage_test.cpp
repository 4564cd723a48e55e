// SPDX-License-Identifier: GPL-3.0-or-later
// The delivered chord library against what players finger: every voicing of
// the tables under tests/data must be named as the player names it when the
// scan matches loosely, and the shells players use must be named exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/chord_scan.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "support/app_dir.h"
#include "support/tuning_place.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"
#include "voicing_table.h"

namespace tavlo::test {
namespace {

constexpr int kMatchExactly = 0;
constexpr int kMatchLoosely = 1;
constexpr int kMatchAsPlayersNameIt = 4;

// Voicings that a loose match does not name as the player does, and why.
// The test fails when one of them is named after all, so the list stays true.
struct KnownMiss {
    const char* frets;
    const char* name;
    const char* why;
};
const std::vector<KnownMiss> kKnownMisses = {
    {"x32210", "C6",
     "C E A is also A minor over C; a 6(no5) type would rename every first-inversion minor triad"},
    {"3x24xx", "G6", "G B E is also E minor over G, as above"},
    {"x32332", "C9#11",
     "without its fifth the chord has the notes of C9b5, and one set of notes has one name"},
};

// Guitar voicings that "Match as players name it" does not name first, and why.
const std::vector<KnownMiss> kRankedMisses = {
    {"x3333x", "C11", "Bb add9 over C misses nothing; C11 misses its third and fifth"},
    {"3x3211", "G11", "as above: F add9 over G"},
    {"x5555x", "D11", "as above: C add9 over D"},
    {"x32332", "C9#11", "C9b5 has these notes and misses nothing"},
    {"x333xx", "C7sus4",
     "C F Bb is also Fsus4 over C, as G C F is Csus4 over G: the smaller chord wins the tie"},
    {"3x2210", "Am/G", "C6 over its fifth costs less than Am7 over its seventh"},
    {"x3221x", "Am/C", "C6 without its fifth costs less than A minor over its third"},
    {"1x0231", "Dm/F", "as above: F6"},
};

// A grip in standard tuning and the name a mode must list first.
struct FirstName {
    std::vector<int> frets;
    const char* first;
    const char* what;
};

std::string FretsText(const std::vector<int>& frets) {
    std::string text;
    bool wide = false;
    for (int fret : frets) wide = wide || fret > 9;
    for (int fret : frets) {
        if (wide && !text.empty()) text += ',';
        text += fret < 0 ? "x" : std::to_string(fret);
    }
    return text;
}

class VoicingCoverage : public ::testing::Test {
  protected:
    VoicingCoverage() {
        CreateMessageTable(tavlo);
        CreateNoteLookupTable(tavlo);
        CreateScaleLookupTable(tavlo);
        CreateIntervalLookupTable(tavlo);
        CreateIntervalTable(tavlo);
        CreateIntervalSortTable(tavlo);
        fixture.dir.CopyDelivered("Chords.dat");
        fixture.dir.CopyDelivered("Instrums.dat");
        EXPECT_TRUE(ChordsFile(tavlo, 1));
        EXPECT_TRUE(InstrumentsFile(tavlo, 1));
    }

    bool Choose(const std::string& instrument, const std::string& tuning) {
        const auto place = FindTuningPlace(tavlo.instruments, instrument, tuning);
        if (!place) return false;
        tavlo.instruments.CurrentInstrument = place->instrument;
        tavlo.instruments.CurrentTuning = place->tuning;
        return true;
    }

    void Scan(const std::vector<int>& frets, int matchMode) {
        for (std::size_t s = 0; s < tavlo.fingering.Fret.size(); ++s) {
            tavlo.fingering.Fret[s] = s < frets.size() ? frets[s] : -1;
        }
        tavlo.scan.ScanMatchMode = matchMode;
        ScanChord(tavlo);
    }

    // Whether some result names the player's chord: its root, and its type
    // with the omission marks left aside. The bass suffix is not compared: a
    // re-entrant ukulele takes its high G string as the bass.
    bool Listed(const PlayerChord& chord, const std::string& type) const {
        const ScanState& scan = tavlo.scan;
        for (int i = 0; i < scan.ScanResultCount; ++i) {
            const ChordRecord& result = scan.ScanResults[static_cast<std::size_t>(i)];
            const ChordRecord& resultType =
                tavlo.chords.Chords[static_cast<std::size_t>(result.ChordIndex)];
            if (result.Root == chord.root && WithoutOmissions(resultType.Name) == type) return true;
        }
        return false;
    }

    std::string ResultNames() const {
        std::string names;
        for (int i = 0; i < tavlo.scan.ScanResultCount; ++i) {
            names += (i > 0 ? ", " : "") + tavlo.scan.ScanResults[static_cast<std::size_t>(i)].Name;
        }
        return names.empty() ? "nothing" : names;
    }

    void ExpectListedLoosely(const std::string& instrument, const std::string& table) {
        const std::vector<Voicing> voicings = ReadVoicingTable(table);
        ASSERT_FALSE(voicings.empty()) << table;
        for (const Voicing& voicing : voicings) {
            SCOPED_TRACE(voicing.source + " " + FretsText(voicing.frets) + " " + voicing.name);
            ASSERT_TRUE(Choose(instrument, voicing.tuning));
            const auto chord = ParsePlayerChord(voicing.name);
            ASSERT_TRUE(chord.has_value());
            const auto type = PlayerChordType(tavlo.chords, *chord);
            ASSERT_TRUE(type.has_value()) << "the library has no type for " << voicing.name;
            Scan(voicing.frets, kMatchLoosely);
            bool known = false;
            for (const KnownMiss& miss : kKnownMisses) {
                known =
                    known || (FretsText(voicing.frets) == miss.frets && voicing.name == miss.name);
            }
            EXPECT_EQ(Listed(*chord, *type), !known)
                << (known ? "a known miss is named now: take it off the list"
                          : "not listed; the scan lists " + ResultNames());
        }
    }

    void ExpectNamedFirst(const std::vector<FirstName>& cases, int matchMode) {
        ASSERT_TRUE(Choose("Guitar", "Standard"));
        for (const FirstName& c : cases) {
            Scan(c.frets, matchMode);
            ASSERT_GT(tavlo.scan.ScanResultCount, 0) << c.what;
            EXPECT_EQ(tavlo.scan.ScanResults[0].Name, c.first) << c.what << ": " << ResultNames();
        }
    }

    // Each voicing of the table named first in the ranked mode, the known
    // misses aside, and listed. `highFirstString`: the first string sounds an
    // octave up, as the ukulele's G.
    void ExpectRankedFirst(const std::string& instrument, const std::string& table,
                           const std::vector<KnownMiss>& misses, bool highFirstString) {
        for (const Voicing& voicing : ReadVoicingTable(table)) {
            SCOPED_TRACE(voicing.source + " " + FretsText(voicing.frets) + " " + voicing.name);
            ASSERT_TRUE(Choose(instrument, voicing.tuning));
            if (highFirstString) {
                InstrumentLibrary& library = tavlo.instruments;
                library.Instruments[static_cast<std::size_t>(library.CurrentInstrument)]
                    .Tunings[static_cast<std::size_t>(library.CurrentTuning)]
                    .Octaves[0] = 1;
                UpdateOpenStringPitches(tavlo);
            }
            const auto chord = ParsePlayerChord(voicing.name);
            ASSERT_TRUE(chord.has_value());
            const auto type = PlayerChordType(tavlo.chords, *chord);
            ASSERT_TRUE(type.has_value());
            Scan(voicing.frets, kMatchAsPlayersNameIt);
            bool known = false;
            for (const KnownMiss& miss : misses) {
                known =
                    known || (FretsText(voicing.frets) == miss.frets && voicing.name == miss.name);
            }
            EXPECT_TRUE(Listed(*chord, *type)) << ResultNames();
            EXPECT_EQ(NamedFirst(*chord, *type), !known)
                << (known ? "a known miss is named first now: take it off the list"
                          : "not first; the scan lists " + ResultNames());
        }
    }

    bool NamedFirst(const PlayerChord& chord, const std::string& type) const {
        if (tavlo.scan.ScanResultCount == 0) return false;
        const ChordRecord& first = tavlo.scan.ScanResults[0];
        const ChordRecord& firstType =
            tavlo.chords.Chords[static_cast<std::size_t>(first.ChordIndex)];
        return first.Root == chord.root && WithoutOmissions(firstType.Name) == type;
    }

    TavloFixture fixture;
    Tavlo& tavlo = fixture.tavlo;
};

TEST_F(VoicingCoverage, GuitarVoicingsAreListedWhenMatchedLoosely) {
    ExpectListedLoosely("Guitar", "voicings_guitar.txt");
}

TEST_F(VoicingCoverage, UkuleleVoicingsAreListedWhenMatchedLoosely) {
    ExpectListedLoosely("Ukulele", "voicings_ukulele.txt");
}

// The grips that leave out a fifth or a third are chords of their own in the
// library, so an exact match names them; and none of them takes the first
// place from a triad that players read differently.
TEST_F(VoicingCoverage, ShellsAreNamedFirstWhenMatchedExactly) {
    const std::vector<FirstName> cases = {
        {{-1, 3, 2, 3, 3, -1}, "C9(no5)", "ninth on the A string"},
        {{-1, 3, 2, 4, 3, -1}, "Cmaj9(no5)", "major ninth on the A string"},
        {{-1, 3, 1, 3, 3, -1}, "Cm9(no5)", "minor ninth on the A string"},
        {{3, -1, 3, 4, 5, -1}, "G13(no5)", "thirteenth: root, seventh, third, thirteenth"},
        {{-1, 3, 3, 3, 3, -1}, "C11(no3)", "eleventh barre"},
        {{8, -1, 8, 8, 6, -1}, "Cm11(no5)", "minor eleventh"},
        {{-1, 3, 2, 2, 3, -1}, "C6/9(no5)", "six nine"},
        {{-1, 3, 3, 3, -1, -1}, "C7sus4(no5)", "quartal seventh suspended fourth"},
        {{-1, 3, 2, 3, 4, -1}, "C7#9(no5)", "sharp nine"},
        {{-1, 3, 2, 3, 2, -1}, "C7b9(no5)", "flat nine"},
        {{-1, 3, -1, 4, 5, 5}, "Cmaj13(no5)", "major thirteenth"},
        {{-1, 3, 2, 2, 1, -1}, "Am (C)", "a first-inversion minor triad stays minor"},
        {{-1, -1, 3, 3, 1, 1}, "Fsus4", "a suspended fourth keeps its root"},
        {{-1, 3, 2, 0, 1, 0}, "C", "the open C chord"},
    };
    ExpectNamedFirst(cases, kMatchExactly);
}

// The ranked mode names each guitar voicing of the table first, the known
// misses aside, and lists every one.
TEST_F(VoicingCoverage, GuitarVoicingsAreNamedFirstAsPlayersNameIt) {
    ExpectRankedFirst("Guitar", "voicings_guitar.txt", kRankedMisses, false);
}

// Ukulele voicings that "Match as players name it" does not name first, and why.
// On the ukulele the lowest note is no bass to the ear, so these are ties of
// equal cost that the scan's order (roots from the lowest note up) decides.
const std::vector<KnownMiss> kUkuleleRankedMisses = {
    {"0000", "Am7", "G C E A is C6 as much as Am7; C, the lowest note, comes first"},
    {"1111", "Bbm7", "as above: C#6"},
    {"2222", "Bm7", "as above: D6"},
    {"3333", "Cm7", "as above: D#6"},
    {"0201", "Gm6", "G Bb D E is also Em7b5, its E the lowest note"},
    {"2423", "Am6", "as above: F#m7b5"},
    {"2333", "Cm6", "as above: Am7b5"},
    {"0101", "Gdim7", "a diminished seventh has four roots; the lowest note's is named"},
    {"0200", "A7sus4", "G D E A is also Dsus4add9, D the lowest note"},
    {"0213", "G7sus4", "G D F C is also Dm11 with its D lowest"},
    {"0230", "Gsus2", "G D A is also Dsus4, D the lowest note"},
    {"2200", "Asus4", "A D E is also Dsus2, D the lowest note"},
};

// The ukulele with its high G sounding above its C, as Tavlo.opt marks it:
// its lowest note is no bass to the ear, so the ranking charges none.
TEST_F(VoicingCoverage, UkuleleVoicingsAreNamedFirstAsPlayersNameIt) {
    ExpectRankedFirst("Ukulele", "voicings_ukulele.txt", kUkuleleRankedMisses, true);
}

// Each rule of the ranking decides one case.
TEST_F(VoicingCoverage, RankedNamesFollowTheRules) {
    const std::vector<FirstName> cases = {
        {{3, 3, 3, 0, 1, -1}, "Csus4 (G)", "G C F: a fifth in the bass beats a 7sus4 shell"},
        {{-1, 3, 2, 0, 1, 0}, "C", "nothing missing, root in the bass"},
        {{-1, 3, 2, 3, -1, -1}, "C7", "a missing fifth (4) costs less than a (no5) name (5)"},
        {{0, 3, 2, 0, 1, 0}, "C (E)", "the third in the bass"},
        {{-1, 3, 1, 2, 1, -1}, "Cm6", "a minor sixth over its root is no half-diminished chord"},
        {{-1, 0, 1, 0, 1, -1}, "Am7b5", "over the A the same notes are half-diminished"},
        {{-1, 3, 5, 3, 5, 3}, "C7", "the barre seventh: every tone sounds"},
        {{3, -1, 3, 4, 5, -1}, "G13", "a thirteenth leaves its ninth out for free"},
        {{-1, 3, 2, 3, 4, -1}, "C7#9", "an altered ninth costs 2, a missing fifth 4"},
    };
    ExpectNamedFirst(cases, kMatchAsPlayersNameIt);
}

// Three notes fit far more than the list holds; the cheapest are kept, not
// the first found, and the list holds every name of "very loosely" that fits.
TEST_F(VoicingCoverage, RankedKeepsTheCheapestOfEveryFit) {
    ASSERT_TRUE(Choose("Guitar", "Standard"));
    Scan({-1, 3, 2, 0, 1, 0}, 2);
    const int veryLoose = tavlo.scan.ScanResultCount;
    Scan({-1, 3, 2, 0, 1, 0}, kMatchAsPlayersNameIt);
    EXPECT_EQ(tavlo.scan.ScanResultCount, veryLoose);
    Scan({-1, 3, 0, -1, -1, -1}, kMatchAsPlayersNameIt);  // C and D: no two-note type
    EXPECT_EQ(tavlo.scan.ScanResultCount, 0) << ResultNames();
}

}  // namespace
}  // namespace tavlo::test
