// SPDX-License-Identifier: GPL-3.0-or-later
// Message packing and chord voicing: plain values in, bytes and keys out.

#include <gtest/gtest.h>

#include <ostream>

#include "sound/chord_voicing.h"
#include "sound/midi_message.h"
#include "sound/midi_patches.h"

namespace tavlo::test {
namespace {

// The status goes in the low byte, the first data byte in the next, and the second above that:
// 0x91 | 40 << 8 | 127 << 16 = 0x7F2891.
TEST(ShortMessageTest, PacksStatusThenDataBytesFromTheLowEnd) {
    struct Case {
        int status, first, second;
        std::uint32_t packed;
    };
    for (Case c : {Case{0xC1, 25, 0, 0x0019C1},    // program change, steel guitar
                   Case{0xC1, 127, 0, 0x007FC1},   // the last program
                   Case{0x91, 40, 127, 0x7F2891},  // low E pressed
                   Case{0x91, 40, 0, 0x002891},    // released: velocity 0
                   Case{0x91, 0, 0, 0x000091}}) {
        EXPECT_EQ(PackShortMessage(c.status, c.first, c.second), c.packed) << std::hex << c.packed;
        EXPECT_EQ(UnpackShortMessage(c.packed), (ShortMessage{c.status, c.first, c.second}));
    }
    // Data bytes never spill into the status or the unused top byte.
    EXPECT_EQ(PackShortMessage(0x91, 0xFF, 0xFF) >> 24, 0u);
    // The channel is the status's low nibble (0x91 gives 1), and the kind is its high nibble
    // (0x90).
    EXPECT_EQ(UnpackShortMessage(0x7F2891).Channel(), 1);
    EXPECT_EQ(UnpackShortMessage(0x7F2891).Kind(), 0x90);
}

struct VoicingCase {
    const char* what;
    IntervalSlots intervals;
    IntervalSlots voiced;
};

// Lets gtest name each parameterized case by its description when it fails.
void PrintTo(const VoicingCase& c, std::ostream* os) {
    *os << c.what;
}

// A slot of -1 is empty. A slot below the one before it is raised an octave, so 4 after 7 becomes
// 16, and a repeated 0 after the first slot is dropped.
const VoicingCase kVoicings[] = {
    {"a triad in rising order stays", {0, 4, 7, -1, -1, -1}, {0, 4, 7, -1, -1, -1}},
    {"six rising slots stay", {0, 4, 7, 10, 14, 21}, {0, 4, 7, 10, 14, 21}},
    {"a step down goes up an octave instead", {0, 7, 4, -1, -1, -1}, {0, 7, 16, -1, -1, -1}},
    {"a step of more than an octave keeps it", {0, 16, -1, -1, -1, -1}, {0, 16, -1, -1, -1, -1}},
    {"a step of exactly an octave", {0, 12, -1, -1, -1, -1}, {0, 12, -1, -1, -1, -1}},
    {"a later 0 is not sounded again", {0, 4, 0, -1, -1, -1}, {0, 4, -1, -1, -1, -1}},
    {"a chord type without intervals", {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}},
    {"a first slot above the root", {4, 7, 12, -1, -1, -1}, {4, 7, 12, -1, -1, -1}},
};

class VoicingTable : public ::testing::TestWithParam<VoicingCase> {};

TEST_P(VoicingTable, StacksTheIntervalsUpward) {
    EXPECT_EQ(VoiceIntervalsUpward(GetParam().intervals), GetParam().voiced);
}

INSTANTIATE_TEST_SUITE_P(Voicings, VoicingTable, ::testing::ValuesIn(kVoicings));

TEST(ChordKeysTest, IntervalZeroSoundsAnOctaveAboveTheRootsKey) {
    // Interval 0 sounds at base + 12 + root: 36 + 12 + 0 = 48. With root 9 the chord starts at 57,
    // then adds 3 and 7 to give 60 and 64.
    EXPECT_EQ(IntervalChordKeys({0, 4, 7, -1, -1, -1}, 0, 36), (std::vector<int>{48, 52, 55}));
    // The workshop's root is not reduced to one octave: D plus a fifth degree.
    EXPECT_EQ(IntervalChordKeys({0, 3, 7, -1, -1, -1}, 2 + 7, 36), (std::vector<int>{57, 60, 64}));
    EXPECT_TRUE(IntervalChordKeys({-1, -1, -1, -1, -1, -1}, 5, 36).empty());
}

TEST(ChordKeysTest, FingeredStringsFromTheLowestUpSkippingMutedOnes) {
    // Each key is base + open pitch + fret. For C major, the A string gives 36 + 9 + 3 = 48 and
    // the low E is muted, so only five keys sound.
    const int open[] = {4, 9, 14, 19, 23, 28};  // E A D G B E as semitone numbers
    const int openChord[] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FingeredChordKeys(openChord, open, 6, 36),
              (std::vector<int>{40, 45, 50, 55, 59, 64}));
    const int cMajor[] = {-1, 3, 2, 0, 1, 0};
    EXPECT_EQ(FingeredChordKeys(cMajor, open, 6, 36), (std::vector<int>{48, 52, 55, 60, 64}));
    const int muted[] = {-1, -1, -1, -1, -1, -1};
    EXPECT_TRUE(FingeredChordKeys(muted, open, 6, 36).empty());
    // Only the instrument's strings count, whatever the slots beyond hold.
    EXPECT_EQ(FingeredChordKeys(openChord, open, 4, 36), (std::vector<int>{40, 45, 50, 55}));
}

TEST(PatchNamesTest, FindsATypedNameOrNothing) {
    std::array<std::string, kPatchCount> table;
    for (int i = 0; i < kPatchCount; ++i)
        table[static_cast<std::size_t>(i)] = GeneralMidiPatchNames()[static_cast<std::size_t>(i)];
    EXPECT_EQ(FindPatchIndex(table, "Acoustic Guitar (nylon)"), 24);
    // Matching ignores leading and trailing spaces and letter case, but a partial name or a
    // program number finds nothing.
    EXPECT_EQ(FindPatchIndex(table, "  acoustic guitar (NYLON) "), 24);
    EXPECT_EQ(FindPatchIndex(table, "Gunshot"), 127);
    EXPECT_EQ(FindPatchIndex(table, "Acoustic Guitar"), std::nullopt);
    EXPECT_EQ(FindPatchIndex(table, ""), std::nullopt);
    EXPECT_EQ(FindPatchIndex(table, "24"), std::nullopt);
    // Indexes outside the table are clamped into 0 to 127.
    EXPECT_EQ(ValidPatchIndex(-3), 0);
    EXPECT_EQ(ValidPatchIndex(24), 24);
    EXPECT_EQ(ValidPatchIndex(300), 127);
}

}  // namespace
}  // namespace tavlo::test
