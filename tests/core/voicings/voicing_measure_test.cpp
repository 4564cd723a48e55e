// How well the ranking knows the grips of chord books: each grip of
// tests/data/voicing_grips.txt is looked up in the ranked list of its chord,
// and the shares found at all, among the first ten and first are printed.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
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
};

Measurement Measure(bool verbose) {
    Measurement result;
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/voicing_grips.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string instrument, chordName, fretText;
        fields >> instrument >> chordName >> fretText;
        const VoicingChordReading chord = ReadChordName(chordName, DeliveredChords());
        const FretText frets = ParseFretText(fretText);
        const bool guitar = instrument == "guitar";
        if (!chord.error.empty() || !frets.error.empty() || (!guitar && instrument != "ukulele")) {
            result.unreadable.push_back(line);
            continue;
        }
        const VoicingNeck neck = guitar ? StandardGuitar() : StandardUkulele();
        const std::vector<Voicing> voicings = FindVoicings(neck, chord.chord);
        const int rank = RankOf(voicings, frets.frets);
        Tally& tally = result.tallies[instrument];
        ++tally.grips;
        tally.found += rank >= 0 ? 1 : 0;
        tally.firstTen += rank >= 0 && rank < kVarietyCount ? 1 : 0;
        tally.first += rank == 0 ? 1 : 0;
        if (verbose && (rank < 0 || rank >= kVarietyCount)) {
            std::cout << "  " << instrument << ' ' << chordName << ' ' << fretText << ": "
                      << (rank < 0 ? std::string("not found") : "rank " + std::to_string(rank + 1))
                      << " (first: " << (voicings.empty() ? "-" : FretsText(voicings[0])) << ", of "
                      << voicings.size() << ")\n";
        }
    }
    return result;
}

TEST(VoicingMeasurement, FindsAndRanksTheGripsOfChordBooks) {
    const Measurement measured = Measure(true);
    EXPECT_TRUE(measured.unreadable.empty()) << "unreadable line: " << measured.unreadable.front();
    for (const auto& [instrument, tally] : measured.tallies) {
        std::cout << instrument << ": " << tally.grips << " grips, found "
                  << tally.Share(tally.found) << "%, among the first ten "
                  << tally.Share(tally.firstTen) << "%, first " << tally.Share(tally.first)
                  << "%\n";
    }
    // The goals: a ranking change that drops below them lost real grips.
    const Tally& guitar = measured.tallies.at("guitar");
    const Tally& ukulele = measured.tallies.at("ukulele");
    EXPECT_GE(guitar.Share(guitar.found), 93.0);
    EXPECT_GE(guitar.Share(guitar.firstTen), 60.0);
    EXPECT_GE(ukulele.Share(ukulele.found), 95.0);
    EXPECT_GE(ukulele.Share(ukulele.firstTen), 90.0);
}

}  // namespace
}  // namespace tavlo::test
