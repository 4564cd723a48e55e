// SPDX-License-Identifier: GPL-3.0-or-later
// How well the ranking knows the grips players use: each grip of a table is
// looked up in the ranked list of its chord, and the shares found at all,
// among the first ten and first are printed, per table and instrument.
// tests/data/voicing_grips.txt holds grips written from chord books;
// tests/data/voicing_shapes.txt the movable shapes of chord books on every
// root, as a chord collection lists them.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "analysis/fret_text.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

struct Tally {
    int grips = 0;
    int found = 0;
    int firstTen = 0;
    int first = 0;

    double Share(int count) const { return grips == 0 ? 0.0 : 100.0 * count / grips; }
};

struct Measurement {
    std::map<std::string, Tally> tallies;
    std::vector<std::string> unreadable;
    std::vector<std::string> misses;  // table lines outside the first ten
};

// tests/data/voicing_known_misses.txt: the lines known to miss.
std::set<std::string> KnownMisses() {
    std::set<std::string> known;
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/voicing_known_misses.txt");
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line.front() != '#') known.insert(line);
    return known;
}

void ExpectOnlyKnownMisses(const Measurement& measured) {
    const std::set<std::string> known = KnownMisses();
    for (const std::string& miss : measured.misses)
        EXPECT_TRUE(known.contains(miss)) << "left the first ten: " << miss;
}

Measurement Measure(const std::string& table, bool verbose) {
    Measurement result;
    for (const TableGrip& grip : ReadGripTable(table, result.unreadable)) {
        const std::vector<Voicing> voicings = FindVoicings(grip.neck, grip.chord);
        const int rank = RankOf(voicings, grip.frets);
        Tally& tally = result.tallies[grip.instrument];
        ++tally.grips;
        tally.found += rank >= 0 ? 1 : 0;
        tally.firstTen += rank >= 0 && rank < kVarietyCount ? 1 : 0;
        tally.first += rank == 0 ? 1 : 0;
        if (rank < 0 || rank >= kVarietyCount) result.misses.push_back(grip.line);
        if (verbose && (rank < 0 || rank >= kVarietyCount)) {
            std::cout << "  " << grip.line << ": "
                      << (rank < 0 ? std::string("not found") : "rank " + std::to_string(rank + 1))
                      << " (first: " << (voicings.empty() ? "-" : FretsText(voicings[0])) << ", of "
                      << voicings.size() << ")\n";
        }
    }
    for (const auto& [instrument, tally] : result.tallies) {
        std::cout << table << ", " << instrument << ": " << tally.grips << " grips, found "
                  << tally.Share(tally.found) << "%, among the first ten "
                  << tally.Share(tally.firstTen) << "%, first " << tally.Share(tally.first)
                  << "%\n";
    }
    return result;
}

// The goals: a ranking change that drops below them lost real grips.
TEST(VoicingMeasurement, FindsAndRanksTheGripsOfChordBooks) {
    const Measurement measured = Measure("voicing_grips.txt", true);
    EXPECT_TRUE(measured.unreadable.empty()) << "unreadable line: " << measured.unreadable.front();
    const Tally& guitar = measured.tallies.at("guitar");
    const Tally& ukulele = measured.tallies.at("ukulele");
    EXPECT_GE(guitar.Share(guitar.found), 93.0);
    EXPECT_GE(guitar.Share(guitar.firstTen), 65.0);
    EXPECT_GE(ukulele.Share(ukulele.found), 95.0);
    EXPECT_GE(ukulele.Share(ukulele.firstTen), 90.0);
    ExpectOnlyKnownMisses(measured);
}

TEST(VoicingMeasurement, FindsAndRanksTheShapesOfAChordCollection) {
    const Measurement measured = Measure("voicing_shapes.txt", true);
    EXPECT_TRUE(measured.unreadable.empty()) << "unreadable line: " << measured.unreadable.front();
    const Tally& guitar = measured.tallies.at("guitar");
    EXPECT_GE(guitar.Share(guitar.found), 93.0);
    EXPECT_GE(guitar.Share(guitar.firstTen), 65.0);
    ExpectOnlyKnownMisses(measured);
}

}  // namespace
}  // namespace tavlo::test
