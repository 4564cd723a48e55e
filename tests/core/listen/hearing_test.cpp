// SPDX-License-Identifier: GPL-3.0-or-later
// The hearing on strums of plain harmonic tones: the notes and the bass of
// a chord, its tuning, no note read into a single note's overtones, and no
// chord at all in silence or noise.

#include <gtest/gtest.h>

#include <vector>

#include "listen/hearing.h"
#include "strum_support.h"

namespace tavlo::test {
namespace {

using listen::HearChord;
using listen::HeardChord;
using listen::NoteRange;

constexpr NoteRange kGuitar{39, 82, 6};

struct ChordCase {
    const char* what;
    std::vector<int> keys;
    std::vector<int> notes;
    int bass;
};

class ChordHearing : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordHearing, NotesAndBass) {
    const ChordCase& c = GetParam();
    const HeardChord heard = HearChord(Strum(c.keys), kRate, kGuitar);
    ASSERT_TRUE(heard.heard) << c.what;
    EXPECT_EQ(heard.notes, c.notes) << c.what;
    EXPECT_EQ(heard.bass, c.bass) << c.what;
    EXPECT_TRUE(heard.problem.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Strums, ChordHearing,
    ::testing::Values(ChordCase{"open C, x32010", {48, 52, 55, 60, 64}, {0, 4, 7}, 0},
                      ChordCase{"open Am, x02210", {45, 52, 57, 60, 64}, {0, 4, 9}, 9},
                      ChordCase{"open E, 022100", {40, 47, 52, 56, 59, 64}, {4, 8, 11}, 4},
                      ChordCase{"G7, 320001", {43, 47, 50, 55, 59, 65}, {2, 5, 7, 11}, 7},
                      ChordCase{"C over E, 032010", {40, 48, 52, 55, 60, 64}, {0, 4, 7}, 4},
                      ChordCase{"D, xx0232", {50, 57, 62, 66}, {2, 6, 9}, 2}));

TEST(Hearing, TuningIsFoundAndForgiven) {
    for (const double cents : {-20.0, -8.0, 0.0, 15.0}) {
        StrumShape shape;
        shape.detuneCents = cents;
        const HeardChord heard = HearChord(Strum({48, 52, 55, 60, 64}, shape), kRate, kGuitar);
        ASSERT_TRUE(heard.heard) << cents;
        EXPECT_EQ(heard.notes, (std::vector<int>{0, 4, 7})) << cents;
        EXPECT_NEAR(heard.tuningCents, cents, 4) << cents;
    }
}

TEST(Hearing, ALittleNoiseAndAnyStrumSpeed) {
    for (const double spacing : {0.0, 0.015, 0.035}) {
        StrumShape shape;
        shape.spacingSeconds = spacing;
        shape.noise = 0.002;
        const HeardChord heard = HearChord(Strum({45, 52, 57, 60, 64}, shape), kRate, kGuitar);
        ASSERT_TRUE(heard.heard) << spacing;
        EXPECT_EQ(heard.notes, (std::vector<int>{0, 4, 9})) << spacing;
        EXPECT_EQ(heard.bass, 9) << spacing;
    }
}

// A single low note's third and fifth harmonics lie on a fifth and a major
// third: they must not make it a major chord.
TEST(Hearing, OvertonesAreNoNotes) {
    for (const int key : {40, 45, 48}) {
        const HeardChord heard = HearChord(Strum({key}), kRate, kGuitar);
        EXPECT_FALSE(heard.heard) << key;
        EXPECT_TRUE(heard.notes.empty()) << key;
    }
    // An octave is one pitch class too.
    EXPECT_FALSE(HearChord(Strum({45, 57}), kRate, kGuitar).heard);
}

TEST(Hearing, NothingInSilenceOrNoise) {
    EXPECT_FALSE(HearChord({}, kRate, kGuitar).heard);
    EXPECT_FALSE(HearChord(std::vector<float>(kRate * 2, 0.0f), kRate, kGuitar).heard);
    // Below -50 dB full scale is silence, whatever it holds.
    std::vector<float> faint = Strum({48, 52, 55});
    for (float& sample : faint) sample *= 0.001f;
    EXPECT_FALSE(HearChord(faint, kRate, kGuitar).heard);
    for (const float level : {0.01f, 0.1f, 0.5f}) {
        std::mt19937 random(11);
        std::normal_distribution<float> noise(0.0f, level);
        std::vector<float> samples(kRate * 2);
        for (float& sample : samples) sample = noise(random);
        const HeardChord heard = HearChord(samples, kRate, kGuitar);
        EXPECT_FALSE(heard.heard) << level;
        EXPECT_TRUE(heard.notes.empty()) << level;
    }
}

// The window follows the rate, so the same strum is heard at 8 and 96 kHz.
TEST(Hearing, AnySampleRate) {
    for (const int rate : {8'000, 22'050, 96'000}) {
        const std::vector<float> at44 = Strum({45, 52, 57, 60, 64});
        std::vector<float> samples;
        for (std::size_t i = 0; i * kRate / std::size_t(rate) < at44.size(); ++i) {
            samples.push_back(at44[i * kRate / std::size_t(rate)]);
        }
        // Plain dropping or repeating of samples keeps the pitches.
        const HeardChord heard = HearChord(samples, rate, kGuitar);
        ASSERT_TRUE(heard.heard) << rate;
        EXPECT_EQ(heard.notes, (std::vector<int>{0, 4, 9})) << rate;
    }
}

}  // namespace
}  // namespace tavlo::test
