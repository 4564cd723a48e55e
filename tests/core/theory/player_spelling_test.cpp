// SPDX-License-Identifier: GPL-3.0-or-later
// Roots spelled as a key writes them and tones spelled from their root,
// without double accidentals.

#include "theory/player_spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

constexpr unsigned kMajor = 0b1010'1011'0101;       // 1 2 3 4 5 6 7
constexpr unsigned kMinor = 0b0101'1010'1101;       // 1 2 b3 4 5 b6 b7
constexpr unsigned kDorian = 0b0110'1010'1101;      // 1 2 b3 4 5 6 b7
constexpr unsigned kPentatonic = 0b0100'1010'1001;  // 1 b3 4 5 b7

std::string Joined(const RootSpellings& roots) {
    std::string text;
    for (const NoteText& root : roots) text += (text.empty() ? "" : " ") + root.str();
    return text;
}

TEST(KeyRootSpellings, EachKeyWritesItsScaleAndTheUsualChromaticRoots) {
    struct Case {
        int key;
        unsigned steps;
        const char* roots;  // pitch classes 0 to 11
    };
    const std::vector<Case> cases = {
        // Lead sheets in C: Db Eb F# Ab Bb.
        {0, kMajor, "C Db D Eb E F F# G Ab A Bb B"},
        {0, 0, "C Db D Eb E F F# G Ab A Bb B"},  // no mode: the major key
        {7, kMajor, "C C# D Eb E F F# G Ab A Bb B"},
        {5, kMajor, "C Db D Eb E F Gb G Ab A Bb B"},
        {10, kMajor, "C Db D Eb E F Gb G Ab A Bb B"},
        {2, kMajor, "C C# D Eb E F F# G G# A Bb B"},
        {4, kMajor, "C C# D D# E F F# G G# A A# B"},
        {1, kMajor, "C Db D Eb E F Gb G Ab A Bb B"},  // Db, not C#
        {6, kMajor, "C Db D Eb E F Gb G Ab A Bb B"},  // Gb, its Cb written B
        // A minor writes the raised sixth and seventh and the Neapolitan.
        {9, kMinor, "C C# D Eb E F F# G G# A Bb B"},
        {3, kMinor, "C Db D Eb E F Gb G Ab A Bb B"},  // Eb minor, not D#
        {8, kMinor, "C C# D D# E F F# G G# A A# B"},  // G# minor
        {2, kDorian, "C C# D Eb E F F# G Ab A Bb B"},
        {9, kPentatonic, "C C# D Eb E F F# G G# A Bb B"},  // as A minor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        EXPECT_EQ(Joined(KeyRootSpellings(c.key, c.steps)), c.roots);
    }
}

TEST(PlayerToneName, TonesFollowTheRootWithoutDoubleAccidentals) {
    struct Case {
        const char* interval;
        const char* root;
        bool strict;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"3", "Bb", true, "D"},
        {"5", "Bb", true, "F"},
        {"3", "A#", true, "D"},
        {"5", "A#", true, "E#"},
        {"b3", "Eb", true, "Gb"},
        {"b5", "Eb", true, "A"},
        {"7", "F#", false, "E#"},
        {"#9", "E", true, "G"},
        {"b13", "Db", true, "A"},
        {"#5", "B", true, "G"},
        {"3", "Cb", true, "Eb"},
        {"b3", "Fb", true, "G"},
        // The diminished seventh keeps its double flat only when asked.
        {"bb7", "C", true, "Bbb"},
        {"bb7", "C", false, "A"},
        {"bb7", "Eb", true, "Dbb"},
        {"1", "Gb", true, "Gb"},
        {"", "C", true, ""},
        {"8", "C", true, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " above " + c.root);
        EXPECT_EQ(PlayerToneName(c.interval, c.root, c.strict), c.name);
    }
}

TEST(PlayerToneName, NoRootOfAnyKeyGivesADoubleAccidentalOutsideStrictSeventh) {
    const char* intervals[] = {"b2", "2", "#2",  "b3", "3", "4",  "#4", "b5",  "5",   "#5",
                               "b6", "6", "bb7", "b7", "7", "b9", "#9", "#11", "b13", "13"};
    for (int key = 0; key < 12; ++key) {
        for (const unsigned steps : {kMajor, kMinor}) {
            for (const NoteText& root : KeyRootSpellings(key, steps)) {
                ASSERT_LE(root.size(), 2u) << root;
                for (const char* interval : intervals) {
                    const std::string name = PlayerToneName(interval, root.view(), false).str();
                    EXPECT_LE(name.size(), 2u) << interval << " above " << root;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavlo::test
