// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theory/chord_tone_names.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {
namespace {

// Every interval name a chord type can hold, in both letter cases, and texts
// that look like one but are not.
std::vector<std::string> IntervalNamesToTry() {
    std::vector<std::string> names = {"",    "8",   "15", "#13", "b1",   "#1", "bb3", "##4",
                                      "b#5", "#b5", "05", "5 ",  " 5",   "5x", "x",   "b",
                                      "#",   "100", "-3", "16",  "bbb7", "B3", "Bb7", "bB7"};
    const char* accidentals[] = {"", "b", "bb", "#"};
    for (const char* a : accidentals) {
        for (int degree = 0; degree <= 16; ++degree) names.push_back(a + std::to_string(degree));
    }
    return names;
}

// The scan names chord tones through its own table lookup; it must say
// exactly what LookupIntervalNote says for every root the scan can pass.
TEST(ChordToneNames, AgreeWithLookupIntervalNote) {
    for (const std::string& interval : IntervalNamesToTry()) {
        for (int root = 0; root < 12; ++root) {
            for (bool enharmonic : {false, true}) {
                EXPECT_EQ(ChordToneName(interval, root, enharmonic),
                          LookupIntervalNote(interval, LookupNoteName(root), enharmonic))
                    << "interval '" << interval << "' root " << root << " enh " << enharmonic;
            }
        }
    }
}

}  // namespace
}  // namespace tavlo
