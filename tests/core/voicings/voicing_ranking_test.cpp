// The grips players reach for first must come first.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavlo::test
