// SPDX-License-Identifier: GPL-3.0-or-later
// Octave marks change nothing on a tuning without them: every guitar voicing
// of the table gets the names, in the order, that it got before marks existed
// (tests/data/guitar_names_golden.txt, written by scripts/guitar_names_golden.py
// with the program as it was), with the delivered Tavlo.opt read.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "octave_fixture.h"
#include "state/player_options.h"

namespace tavlo::test {
namespace {

struct GoldenLine {
    std::string tuning;
    std::string frets;
    int mode = 0;
    std::string names;
};

int ModeNumber(const std::string& mode) {
    const std::vector<std::string> modes = {"exact", "loose", "very-loose", "bass"};
    for (std::size_t m = 0; m < modes.size(); ++m) {
        if (modes[m] == mode) return static_cast<int>(m);
    }
    return -1;
}

std::vector<GoldenLine> ReadGolden() {
    std::ifstream in(std::string(TAVLO_TEST_DATA_DIR) + "/guitar_names_golden.txt");
    std::vector<GoldenLine> lines;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        GoldenLine line;
        std::string mode;
        std::getline(fields, line.tuning, '\t');
        std::getline(fields, line.frets, '\t');
        std::getline(fields, mode, '\t');
        std::getline(fields, line.names);
        line.mode = ModeNumber(mode);
        lines.push_back(line);
    }
    return lines;
}

TEST_F(OctaveMarksTest, EveryGuitarNameIsAsItWas) {
    const std::vector<GoldenLine> golden = ReadGolden();
    ASSERT_EQ(golden.size(), 245u * 4u);
    for (const GoldenLine& line : golden) {
        SCOPED_TRACE(line.tuning + " " + line.frets + " mode " + std::to_string(line.mode));
        ASSERT_GE(line.mode, 0);
        Use("Guitar", line.tuning);
        // The golden names are spelled by the rule that holds with the
        // delivered player spelling turned off.
        SetPlayerSpelling(tavlo, false);
        const std::vector<int> frets = ParseFretText(line.frets).frets;
        ASSERT_FALSE(frets.empty()) << line.frets;
        tavlo.fingering.Fret.fill(-1);
        std::copy(frets.begin(), frets.end(), tavlo.fingering.Fret.begin());
        tavlo.scan.ScanMatchMode = line.mode;
        tavlo.scan.SelectedScanResult = -1;
        ScanChord(tavlo);
        std::string names;
        for (const std::string& name : Names()) names += (names.empty() ? "" : " | ") + name;
        EXPECT_EQ(names, line.names);
    }
}

}  // namespace
}  // namespace tavlo::test
