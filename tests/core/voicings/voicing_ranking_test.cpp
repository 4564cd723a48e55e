// SPDX-License-Identifier: GPL-3.0-or-later
// The grips players reach for first must come first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "analysis/voicing_traits.h"
#include "views/voicings_layout.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

// Cases pair a chord and a grip with the rank that grip must come in under.
struct WellKnownCase {
    const char* chord;
    const char* grip;
    int within;  // must be among the first `within`
    const char* why;
};

// Each grip is looked up in the full ranked list for its chord on a standard guitar. Some bounds
// are a page or two rather than a small number, where shells or open sevenths are expected ahead.
TEST(VoicingRanking, PutsWellKnownGuitarGripsFirst) {
    const WellKnownCase cases[] = {
        {"C", "x32010", 1, "the open C of every chord book"},
        {"G", "320003", 2, "open G, three fingers"},
        {"G", "320033", 2, "open G with the D on the B string"},
        {"F", "133211", 3, "E-shape barre at the first fret"},
        {"C", "x35553", 3, "A-shape barre at the third fret"},
        {"Cm", "x35543", 5, "A-shape minor barre"},
        {"Cm", "8,10,10,8,8,8", 5, "E-shape minor barre"},
        {"C7", "x35353", 5, "A-shape seventh barre"},
        {"C7", "8,10,8,9,8,8", kVoicingsPerPage, "E-shape seventh barre, after the shells"},
        {"Gm", "355333", 5, "E-shape minor barre"},
        {"Gm", "x,10,12,12,11,10", 5, "A-shape minor barre"},
        {"G7", "353433", kVoicingsPerPage, "E-shape seventh barre, after the open G7s"},
        {"G7", "x,10,12,10,12,10", 2 * kVoicingsPerPage, "A-shape barre at 10: the open G7s first"},
        {"Dm", "x57765", 5, "A-shape minor barre"},
        {"Dm", "10,12,12,10,10,10", 5, "E-shape minor barre"},
        {"Bm", "x24432", 5, "A-shape minor barre"},
        {"Bm", "799777", 5, "E-shape minor barre"},
        {"B7", "x24242", kVoicingsPerPage, "A-shape seventh barre, after the shells"},
        {"B7", "797877", 5, "E-shape seventh barre"},
        {"Fm", "133111", 5, "E-shape minor barre"},
        {"Fm", "x,8,10,10,9,8", 5, "A-shape minor barre"},
        {"F7", "131211", 5, "E-shape seventh barre"},
        {"F7", "x,8,10,8,10,8", 5, "A-shape seventh barre"},
    };
    for (const WellKnownCase& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + " " + c.grip + ": " + c.why);
        const std::vector<Voicing> voicings = FindVoicings(StandardGuitar(), Chord(c.chord));
        // Grips with frets of 10 or more use the comma-separated form.
        const int rank = RankOf(voicings, ParseFretText(c.grip).frets);
        EXPECT_GE(rank, 0);
        // On failure, the top grip shows what outranked the expected one.
        EXPECT_LT(rank, c.within) << "first: " << (voicings.empty() ? "" : FretsText(voicings[0]));
    }
}

TEST(VoicingRanking, ShowsTheGripsPlayersLearnFirstOnTheFirstPage) {
    std::vector<std::string> unreadable;
    // Lines ReadGripTable cannot read are collected into unreadable and left out of the returned
    // grips.
    const std::vector<TableGrip> grips = ReadGripTable("voicing_first_grips.txt", unreadable);
    // The message after << is built only when the expectation fails, so front() is reached only on
    // a non-empty vector.
    EXPECT_TRUE(unreadable.empty()) << "unreadable line: " << unreadable.front();
    for (const TableGrip& grip : grips) {
        const std::vector<Voicing> voicings = FindVoicings(grip.neck, grip.chord);
        const int rank = RankOf(voicings, grip.frets);
        // Ranks are printed from 1, so rank 0 reads as rank 1.
        EXPECT_TRUE(rank >= 0 && rank < kVoicingsPerPage)
            << grip.line << ": " << (rank < 0 ? "not found" : "rank " + std::to_string(rank + 1))
            << ", first " << (voicings.empty() ? "-" : FretsText(voicings[0]));
    }
}

// Cases name a chord and two of its grips, with the first expected to rank higher.
struct OrderCase {
    const char* chord;
    const char* before;
    const char* after;
    const char* why;
};

TEST(VoicingRanking, PutsThePlayersGripAheadOfTheOddOne) {
    const OrderCase cases[] = {
        {"E7#9", "x7678x", "020004", "the open G rubs against the fretted G#"},
        {"C13", "x3x355", "300310", "the shell over its root, not over G"},
        {"C7", "x32310", "8,10,8,9,8,8", "the open C7 before the barre"},
        {"Gmaj7", "3x443x", "3x4402", "the movable grip before open strings mixed in"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + ": " + c.why);
        const std::vector<Voicing> voicings = FindVoicings(StandardGuitar(), Chord(c.chord));
        const int before = RankOf(voicings, ParseFretText(c.before).frets);
        const int after = RankOf(voicings, ParseFretText(c.after).frets);
        // Both grips must be found before their ranks are compared; a missing one would rank -1
        // and pass the comparison wrongly.
        ASSERT_GE(before, 0);
        ASSERT_GE(after, 0);
        EXPECT_LT(before, after);
    }
    // Beyond the pairwise order, C13 must begin with its root-position shell.
    const std::vector<Voicing> c13 = FindVoicings(StandardGuitar(), Chord("C13"));
    ASSERT_FALSE(c13.empty());
    EXPECT_EQ(FretsText(c13[0]), "x3x355") << "C13 starts from its root";
}

// The voicing is built by hand with only frets, stringCount, lowestFret and cost set, so
// RankVoicings can be tested on chosen costs without a search. Unused string slots stay -1.
Voicing Grip(const char* frets, int cost) {
    Voicing voicing;
    voicing.frets.fill(-1);
    const std::vector<int> parsed = ParseFretText(frets).frets;
    voicing.stringCount = static_cast<std::int8_t>(parsed.size());
    int lowest = 0;
    for (std::size_t s = 0; s < parsed.size(); ++s) {
        voicing.frets[s] = static_cast<std::int8_t>(parsed[s]);
        // Open and muted strings never set lowestFret, and 0 marks none yet: x32010 gives 1, and
        // 000000 keeps 0.
        if (parsed[s] > 0) lowest = lowest == 0 ? parsed[s] : std::min(lowest, parsed[s]);
    }
    voicing.lowestFret = static_cast<std::int8_t>(lowest);
    voicing.cost = cost;
    return voicing;
}

// The voicings are taken by value, so the caller's list stays unranked; the result is the fret
// texts in ranked order.
std::vector<std::string> Order(std::vector<Voicing> voicings) {
    RankVoicings(voicings);
    std::vector<std::string> order;
    for (const Voicing& v : voicings) order.push_back(FretsText(v));
    return order;
}

// A near copy at cost 12 drops below x35553 at cost 20, yet stays ahead of it at cost 40. So how
// far the dearer grip's cost lies from the copy's decides the order.
TEST(RankVoicings, SpreadsTheFirstTenOverTheNeck) {
    // A near copy of the first grip moves below a dearer grip elsewhere...
    EXPECT_EQ(Order({Grip("x32010", 10), Grip("x3201x", 12), Grip("x35553", 20)}),
              (std::vector<std::string>{"x32010", "x35553", "x3201x"}));
    // ...and so does a grip at the same position...
    EXPECT_EQ(Order({Grip("x32010", 10), Grip("332010", 12), Grip("x35553", 20)}),
              (std::vector<std::string>{"x32010", "x35553", "332010"}));
    // ...unless it is much better than the rest.
    EXPECT_EQ(Order({Grip("x32010", 10), Grip("x3201x", 12), Grip("x35553", 40)}),
              (std::vector<std::string>{"x32010", "x3201x", "x35553"}));
    // Costs below zero (a familiar open shape) rank as any other.
    EXPECT_EQ(Order({Grip("x32010", -20), Grip("x3201x", -5), Grip("x35553", 0)}),
              (std::vector<std::string>{"x32010", "x35553", "x3201x"}));
}

TEST(RankVoicings, KeepsCostOrderAfterTheFirstTen) {
    std::vector<Voicing> voicings;
    // Twelve grips on two strings at frets 1 to 12, each costing its fret number.
    for (int fret = 1; fret <= 12; ++fret) {
        const std::string frets =
            "x," + std::to_string(fret) + "," + std::to_string(fret) + ",x,x,x";
        voicings.push_back(Grip(frets.c_str(), fret));
    }
    // Twelve grips one fret apart: every one is close to its neighbour, so
    // the first ten take every other fret where they can.
    const std::vector<std::string> order = Order(voicings);
    // Fret 2 is skipped for fret 3, being close to fret 1, though it is cheaper.
    EXPECT_EQ(order[0], "x11xxx");
    EXPECT_EQ(order[1], "x33xxx");
    EXPECT_EQ(order.size(), 12u);
    // A fresh copy is ranked so the cost field can be read. The loop starts with the pair ending
    // just past the first kVarietyCount entries, so only the tail is held to rising cost.
    std::vector<Voicing> tail = voicings;
    RankVoicings(tail);
    for (std::size_t i = kVarietyCount + 1; i < tail.size(); ++i) {
        EXPECT_LE(tail[i - 1].cost, tail[i].cost);
    }
}

// A grip on the standard guitar (the ukulele for four strings) with the
// role of each string's note written as one character: R root, 3 third, 5
// fifth, 7 seventh, o any other tone, - a muted string.
struct HeldGrip {
    std::string text;
    std::vector<int> frets;
    // A muted string's -1 is clamped to 0, so it gets its open pitch; its role character must be
    // '-' or 'o' to mark it.
    std::vector<int> pitches;
    std::vector<ToneRole> roles;
    BassTone bass;
    bool seventhChord;
    // By default the chord is a triad of three tones, with the root in the bass and no tone
    // missing.
    int chordTones;
    int leftOut;

    HeldGrip(const char* fretText, const char* roleText, BassTone bassTone = BassTone::Root,
             bool seventh = false, int tones = 3, int missing = 0)
        : text(fretText),
          frets(ParseFretText(fretText).frets),
          bass(bassTone),
          seventhChord(seventh),
          chordTones(tones),
          leftOut(missing) {
        // Four frets choose the ukulele; any other count is read on the six-string guitar.
        const VoicingNeck neck = frets.size() == 4 ? StandardUkulele() : StandardGuitar();
        for (std::size_t s = 0; s < frets.size(); ++s) {
            pitches.push_back(neck.openPitches[s] + std::max(frets[s], 0));
            const char r = roleText[s];
            // Any character other than R, 3, 5 or 7, including '-' and 'o', becomes Other.
            roles.push_back(r == 'R'   ? ToneRole::Root
                            : r == '3' ? ToneRole::Third
                            : r == '5' ? ToneRole::Fifth
                            : r == '7' ? ToneRole::Seventh
                                       : ToneRole::Other);
        }
    }

    // GripFacts is filled in its member order, with the finger count worked out afresh on each
    // call.
    GripFacts Facts() const {
        return {frets,      pitches,      roles,   bass,
                chordTones, seventhChord, leftOut, CountFingers(frets)};
    }
};

// Cases give the expected shell, rub and open-shape result for one grip, with its seventh-chord
// flag and one role per string.
struct TraitCase {
    const char* frets;
    const char* roles;
    bool seventhChord;
    bool shell;
    bool rub;
    bool openShape;
    const char* why;
};

TEST(VoicingTraits, HearsShellsRubsAndOpenShapes) {
    const TraitCase cases[] = {
        {"x7678x", "-R37o-", true, true, false, false, "E7#9: root, third, seventh, sharp ninth"},
        {"x3x35x", "-R-73-", true, true, false, false, "C7: the string under the root damped"},
        {"3x443x", "R-735-", true, true, false, false, "Gmaj7: the fifth above the shell"},
        {"3x34xx", "R-73--", false, false, false, false, "a triad has no shell"},
        {"x35353", "-R5735", true, false, false, false, "C7 barre: the fifth above the root"},
        {"x3xx56", "-R--37", true, false, false, false,
         "two strings between the root and the rest"},
        {"323003", "R373R3", true, false, false, true, "G7: a shell needs no open string"},
        {"020004", "R57oR3", true, false, true, false, "E7#9: open G against fretted G#"},
        {"021100", "R573RR", true, false, true, true, "Emaj7: the open E a ninth above D#"},
        {"x32000", "-R35R3", true, false, false, true, "Cmaj7: B over C is a major seventh"},
        {"303000", "RoR73o", true, false, true, false, "G13: A a second above the bass G"},
        {"x32010", "-R35R3", false, false, false, true, "the open C"},
        {"x32310", "-R37R3", true, false, false, true, "the open C7"},
        {"3230xx", "R37R--", true, false, false, false, "open, but the top strings muted"},
        {"x32x10", "-R3-R3", false, false, false, false, "a muted string among the open ones"},
        {"x35553", "-R5R35", false, false, false, false, "no open string"},
        {"320000", "R35R3o", true, false, false, false, "G6: the open E is the sixth"},
        {"322001", "R3oR37", true, false, false, true, "G13: the tension fretted, not open"},
        {"0003", "RR3R", false, false, false, true, "ukulele C: no bass to rub"},
    };
    for (const TraitCase& c : cases) {
        SCOPED_TRACE(std::string(c.frets) + ": " + c.why);
        // Every case uses a root bass and the default three-tone count, even for seventh chords;
        // only the seventh flag varies.
        const HeldGrip grip(c.frets, c.roles, BassTone::Root, c.seventhChord);
        EXPECT_EQ(IsShell(grip.Facts()), c.shell);
        EXPECT_EQ(HasRub(grip.Facts()), c.rub);
        EXPECT_EQ(IsOpenShape(grip.Facts()), c.openShape);
    }
}

// term points to one int member of VoicingCost, so each case checks a single term of the cost.
struct CostCase {
    HeldGrip grip;
    int VoicingCost::*term;
    int expected;
    const char* why;
};

// A fifth in the bass costs 25 on a triad but 55 on the six-tone C13, so the bass term depends on
// more than the bass tone alone. The open C's -20 shows terms can lower the cost. High position
// costs 40 at fret 12 and nothing at 11.
TEST(CostOfGrip, ExplainsEachTerm) {
    using B = BassTone;
    const CostCase cases[] = {
        {{"x32010", "-R35R3"}, &VoicingCost::bass, 0, "root in the bass"},
        {{"032010", "3R35R3", B::Other}, &VoicingCost::bass, 70, "third in the bass"},
        {{"332010", "5R35R3", B::Fifth}, &VoicingCost::bass, 25, "fifth in the bass: cheaper"},
        {{"300310", "5oo7R3", B::Fifth, true, 6}, &VoicingCost::bass, 55, "C13 over its fifth"},
        {{"0003", "RR3R", B::Unheard},
         &VoicingCost::bass,
         0,
         "re-entrant ukulele: the lowest pitch is no bass"},
        {{"x32310", "-R37R3", B::Root, true, 4, 1}, &VoicingCost::leftOut, 15, "one tone missed"},
        {{"020004", "R57oR3", B::Root, true, 5}, &VoicingCost::rub, 30, "open G, fretted G#"},
        {{"x32010", "-R35R3"}, &VoicingCost::openShape, -20, "the open C"},
        {{"3x34xx", "R-R3--"}, &VoicingCost::innerMutes, 20, "a muted string inside"},
        {{"3x34xx", "R-73--", B::Root, true, 4}, &VoicingCost::innerMutes, 0, "damped in a shell"},
        {{"3x34xx", "R-R3--"}, &VoicingCost::fewerStrings, 27, "two muted, three strings"},
        {{"3x34xx", "R-73--", B::Root, true, 4}, &VoicingCost::fewerStrings, 12, "a shell"},
        {{"355xxx", "R5R---", B::Root, false, 2}, &VoicingCost::fewerStrings, 18, "power chord"},
        {{"x,x,12,12,12,x", "--oooo"}, &VoicingCost::highPosition, 40, "fret 12"},
        {{"x,x,11,11,11,x", "--oooo"}, &VoicingCost::highPosition, 0, "below fret 12"},
        {{"x35550", "-R5R33"}, &VoicingCost::openWithHigh, 30, "open string, fret 5"},
        {{"x32033", "-R35oo"}, &VoicingCost::openWithHigh, 0, "open strings, fret 3"},
        {{"x3545x", "-oooo-"}, &VoicingCost::fullStretch, 0, "three frets"},
        {{"x3x356", "-o-ooo"}, &VoicingCost::fullStretch, 10, "four frets"},
        {{"x35553", "-R5R35"}, &VoicingCost::barreAbove, 0, "a barre at 3 does it"},
        {{"x,x,5,7,7,7", "--oooo"}, &VoicingCost::barreAbove, 0, "four fingers"},
        {{"5,7,7,6,x,5", "oooo-o"}, &VoicingCost::barreAbove, 10, "the muted string"},
        {{"x,5,7,7,7,x", "-oooo-"}, &VoicingCost::barreAbove, 0, "four fingers"},
        {{"3,5,5,5,5,3", "oooooo"}, &VoicingCost::barreAbove, 10, "one barre, at 5"},
        {{"103211", "oooooo"}, &VoicingCost::brokenBarre, 20, "open A under the index"},
        {{"x20202", "-ooooo"}, &VoicingCost::brokenBarre, 0, "three fingers, no barre"},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.grip.text + ": " + c.why);
        // .* picks the case's term out of the cost returned for the grip.
        EXPECT_EQ(CostOfGrip(c.grip.Facts()).*c.term, c.expected);
    }
}

}  // namespace
}  // namespace tavlo::test
