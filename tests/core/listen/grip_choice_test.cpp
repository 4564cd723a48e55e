// SPDX-License-Identifier: GPL-3.0-or-later
// The grip a heard chord becomes: the finder's first grip that sounds the
// heard notes over the heard bass and every heard key.

#include <gtest/gtest.h>

#include "../voicings/voicing_support.h"
#include "listen/grip_choice.h"

namespace tavlo::test {
namespace {

constexpr int kBaseKey = 36;  // semitone number 0 is C2

listen::HeardChord Heard(std::vector<int> keys) {
    listen::HeardChord chord;
    chord.heard = true;
    chord.keys = keys;
    for (int key : keys) chord.notes.push_back(key % 12);
    std::sort(chord.notes.begin(), chord.notes.end());
    chord.notes.erase(std::unique(chord.notes.begin(), chord.notes.end()), chord.notes.end());
    chord.bass = keys.front() % 12;
    return chord;
}

TEST(GripChoice, TheGripThatSoundsWhatWasHeard) {
    struct Case {
        std::vector<int> keys;
        const char* grip;
    };
    for (const Case& c :
         {Case{{48, 52, 55, 60, 64}, "x32010"},
          // Octaves above a lower note are often not heard apart.
          Case{{48, 52, 55}, "x32010"}, Case{{40, 48, 52, 55, 60, 64}, "032010"},
          Case{{48, 55, 60, 64, 67}, "x35553"}, Case{{45, 52, 57, 60, 64}, "x02210"}}) {
        const auto grip =
            listen::ChooseGrip(StandardGuitar(), kBaseKey, DeliveredChords(), Heard(c.keys));
        ASSERT_TRUE(grip.has_value()) << c.grip;
        EXPECT_EQ(FretsText(*grip), c.grip);
    }
}

TEST(GripChoice, NothingWithoutAChord) {
    listen::HeardChord nothing;
    EXPECT_FALSE(listen::ChooseGrip(StandardGuitar(), kBaseKey, DeliveredChords(), nothing));
}

}  // namespace
}  // namespace tavlo::test
