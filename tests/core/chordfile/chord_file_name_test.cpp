// SPDX-License-Identifier: GPL-3.0-or-later
// The file name the archiver proposes.

#include "files/chord_file_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/chordfile/chord_file_fixture.h"
#include "state/chord_file.h"

namespace tavlo {
namespace {

// One row of the table: the chord name handed to the proposer, the file names that count as taken,
// and the name that must come back.
struct NameCase {
    const char* what;
    const char* chordName;
    std::set<std::string> taken;
    const char* proposal;
};

TEST(ChordFileName, Proposals) {
    std::set<std::string> nineTaken = {"noname.cff"};
    // The set holds noname.cff and noname(1).cff through noname(9).cff, so the first free
    // candidate is noname(10).cff and the counter has to go past one digit.
    for (int n = 1; n <= 9; ++n) nineTaken.insert("noname(" + std::to_string(n) + ").cff");
    const NameCase cases[] = {
        {"a named chord", "Am7", {}, "Am7.cff"},
        {"no chord recognised", "...", {}, "noname.cff"},
        {"no name at all", "", {}, "noname.cff"},
        {"the first proposal taken", "...", {"noname.cff"}, "noname(1).cff"},
        {"the tenth candidate", "...", nineTaken, "noname(10).cff"},
        {"a slash chord", "C/G", {}, "C_G.cff"},
        {"every character no file name may hold",
         "a\\b/c:d*e?f<g>h|i",
         {},
         "a_b_c_d_e_f_g_h_i.cff"},
        {"a taken chord name", "C#m", {"C#m.cff", "C#m(1).cff"}, "C#m(2).cff"},
    };
    // Each row checks, through its lambda, whether a name is in the row's own set, so no folder on
    // disk is consulted here.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            ProposeChordFileName(c.chordName,
                                 [&c](const std::string& name) { return c.taken.count(name) > 0; }),
            c.proposal);
    }
}

TEST(ChordFileName, ProposalLooksIntoTheFolder) {
    test::TavloFixture f;
    f.tavlo.scan.SelectedChord.Name = "...";
    f.dir.Write("noname.cff", "x");
    f.dir.Write("noname(1).cff", "x");
    // With noname.cff and noname(1).cff already in the fixture folder, the answer is
    // noname(2).cff. The second call, with a trailing slash on the folder, must give the same
    // name.
    EXPECT_EQ(DetermineChordFileName(f.tavlo, f.dir.path().string()), "noname(2).cff");
    EXPECT_EQ(DetermineChordFileName(f.tavlo, f.dir.path().string() + "/"), "noname(2).cff");
}

TEST(ChordFileName, PathJoinsFolderAndName) {
    // The folder and the name are joined with one slash whether or not the folder ends in one. The
    // root "/" therefore gives "/C.cff", not "//C.cff".
    EXPECT_EQ(ChordFilePath("/home/me", "C.cff"), "/home/me/C.cff");
    EXPECT_EQ(ChordFilePath("/home/me/", "C.cff"), "/home/me/C.cff");
    EXPECT_EQ(ChordFilePath("/", "C.cff"), "/C.cff");
}

}  // namespace
}  // namespace tavlo
