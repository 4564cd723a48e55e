// The grips players reach for first must come first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

struct WellKnownCase {
    const char* chord;
    const char* grip;
    int within;  // must be among the first `within`
    const char* why;
};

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
        {"C7", "8,10,8,9,8,8", 5, "E-shape seventh barre"},
        {"Gm", "355333", 5, "E-shape minor barre"},
        {"Gm", "x,10,12,12,11,10", 5, "A-shape minor barre"},
        {"G7", "353433", 5, "E-shape seventh barre"},
        {"G7", "x,10,12,10,12,10", 5, "A-shape seventh barre"},
        {"Dm", "x57765", 5, "A-shape minor barre"},
        {"Dm", "10,12,12,10,10,10", 5, "E-shape minor barre"},
        {"Bm", "x24432", 5, "A-shape minor barre"},
        {"Bm", "799777", 5, "E-shape minor barre"},
        {"B7", "x24242", 5, "A-shape seventh barre"},
        {"B7", "797877", 5, "E-shape seventh barre"},
        {"Fm", "133111", 5, "E-shape minor barre"},
        {"Fm", "x,8,10,10,9,8", 5, "A-shape minor barre"},
        {"F7", "131211", 5, "E-shape seventh barre"},
        {"F7", "x,8,10,8,10,8", 5, "A-shape seventh barre"},
    };
    for (const WellKnownCase& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + " " + c.grip + ": " + c.why);
        const std::vector<Voicing> voicings = FindVoicings(StandardGuitar(), Chord(c.chord));
        const int rank = RankOf(voicings, ParseFretText(c.grip).frets);
        EXPECT_GE(rank, 0);
        EXPECT_LT(rank, c.within) << "first: " << (voicings.empty() ? "" : FretsText(voicings[0]));
    }
}

Voicing Grip(const char* frets, int cost) {
    Voicing voicing;
    voicing.frets.fill(-1);
    const std::vector<int> parsed = ParseFretText(frets).frets;
    voicing.stringCount = static_cast<std::int8_t>(parsed.size());
    int lowest = 0;
    for (std::size_t s = 0; s < parsed.size(); ++s) {
        voicing.frets[s] = static_cast<std::int8_t>(parsed[s]);
        if (parsed[s] > 0) lowest = lowest == 0 ? parsed[s] : std::min(lowest, parsed[s]);
    }
    voicing.lowestFret = static_cast<std::int8_t>(lowest);
    voicing.cost = cost;
    return voicing;
}

std::vector<std::string> Order(std::vector<Voicing> voicings) {
    RankVoicings(voicings);
    std::vector<std::string> order;
    for (const Voicing& v : voicings) order.push_back(FretsText(v));
    return order;
}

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
}

TEST(RankVoicings, KeepsCostOrderAfterTheFirstTen) {
    std::vector<Voicing> voicings;
    for (int fret = 1; fret <= 12; ++fret) {
        const std::string frets =
            "x," + std::to_string(fret) + "," + std::to_string(fret) + ",x,x,x";
        voicings.push_back(Grip(frets.c_str(), fret));
    }
    // Twelve grips one fret apart: every one is close to its neighbour, so
    // the first ten take every other fret where they can.
    const std::vector<std::string> order = Order(voicings);
    EXPECT_EQ(order[0], "x11xxx");
    EXPECT_EQ(order[1], "x33xxx");
    EXPECT_EQ(order.size(), 12u);
    std::vector<Voicing> tail = voicings;
    RankVoicings(tail);
    for (std::size_t i = kVarietyCount + 1; i < tail.size(); ++i) {
        EXPECT_LE(tail[i - 1].cost, tail[i].cost);
    }
}

struct CostCase {
    const char* frets;
    BassTone bass;
    int leftOut;
    int VoicingCost::*term;
    int expected;
    const char* why;
};

TEST(CostOfGrip, ExplainsEachTerm) {
    const CostCase cases[] = {
        {"x32010", BassTone::Root, 0, &VoicingCost::bass, 0, "root in the bass"},
        {"032010", BassTone::Other, 0, &VoicingCost::bass, 60, "third in the bass"},
        {"332010", BassTone::Fifth, 0, &VoicingCost::bass, 25, "fifth in the bass: cheaper"},
        {"0003", BassTone::Fifth, 0, &VoicingCost::bass, 0, "ukulele: the low string is no bass"},
        {"x32310", BassTone::Root, 1, &VoicingCost::leftOut, 15, "one tone left out"},
        {"3x34xx", BassTone::Root, 0, &VoicingCost::innerMutes, 20, "a muted string inside"},
        {"3x34xx", BassTone::Root, 0, &VoicingCost::fewerStrings, 12, "two muted at the edge"},
        {"x,x,12,12,12,x", BassTone::Root, 0, &VoicingCost::highPosition, 40, "fret 12"},
        {"x,x,11,11,11,x", BassTone::Root, 0, &VoicingCost::highPosition, 0, "below fret 12"},
        {"x35550", BassTone::Root, 0, &VoicingCost::openWithHigh, 30, "open string, fret 5"},
        {"x32033", BassTone::Root, 0, &VoicingCost::openWithHigh, 0, "open strings, fret 3"},
        {"x3545x", BassTone::Root, 0, &VoicingCost::fullStretch, 0, "three frets"},
        {"x3x356", BassTone::Root, 0, &VoicingCost::fullStretch, 15, "four frets"},
        {"x35553", BassTone::Root, 0, &VoicingCost::barreAbove, 0, "a barre at 3 does it"},
        {"x,x,5,7,7,7", BassTone::Root, 0, &VoicingCost::barreAbove, 0, "four fingers"},
        {"5,7,7,6,x,5", BassTone::Root, 0, &VoicingCost::barreAbove, 20, "the muted string"},
        {"x,5,7,7,7,x", BassTone::Root, 0, &VoicingCost::barreAbove, 0, "four fingers"},
        {"3,5,5,5,5,3", BassTone::Root, 0, &VoicingCost::barreAbove, 20, "one barre, at 5"},
        {"103211", BassTone::Root, 0, &VoicingCost::brokenBarre, 20, "open A under the index"},
        {"x20202", BassTone::Root, 0, &VoicingCost::brokenBarre, 0, "three fingers, no barre"},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(std::string(c.frets) + ": " + c.why);
        const std::vector<int> frets = ParseFretText(c.frets).frets;
        const VoicingCost cost = CostOfGrip({frets, c.bass, c.leftOut, CountFingers(frets)});
        EXPECT_EQ(cost.*c.term, c.expected);
    }
}

}  // namespace
}  // namespace tavlo::test
