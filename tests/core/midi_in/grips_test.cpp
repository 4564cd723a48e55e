// SPDX-License-Identifier: GPL-3.0-or-later
// Keys on a neck: the grip that sounds exactly them, and a MIDI guitar's
// strings in mono mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi_in/exact_grip.h"
#include "midi_in/mono_guitar.h"

namespace tavlo {
namespace {

constexpr int kBaseKey = 36;  // pitch number 0 is C2
// E A D G B E as pitch numbers, 17 frets.
const VoicingNeck kGuitar = {{4, 9, 14, 19, 23, 28}, 17, 0};

std::string GripText(const VoicingNeck& neck, const std::vector<int>& keys) {
    std::vector<int> pitches;
    for (int key : keys) pitches.push_back(key - kBaseKey);
    const auto grip = ExactGrip(neck, pitches);
    return grip ? VoicingFretsText(*grip) : "none";
}

TEST(ExactGrip, KeysOfCommonVoicingsComeBackAsTheirGrips) {
    struct Case {
        const char* what;
        int capo;
        std::vector<int> keys;
        const char* grip;
    };
    const std::vector<Case> cases = {
        {"open E", 0, {40, 47, 52, 56, 59, 64}, "022100"},
        {"open A", 0, {45, 52, 57, 61, 64}, "x02220"},
        {"open D", 0, {50, 57, 62, 66}, "xx0232"},
        {"open G", 0, {43, 47, 50, 55, 59, 67}, "320003"},
        {"open C", 0, {48, 52, 55, 60, 64}, "x32010"},
        {"F barre", 0, {41, 48, 53, 57, 60, 65}, "133211"},
        {"Bm7 barre", 0, {47, 54, 57, 62, 66}, "x24232"},
        {"E shape behind a capo at 2", 2, {42, 49, 54, 58, 61, 66}, "244322"},
        {"open C7", 0, {48, 52, 58, 60, 64}, "x32310"},
        {"seven keys on six strings", 0, {40, 45, 50, 55, 59, 64, 67}, "none"},
        {"below the lowest string", 0, {39, 47, 52}, "none"},
        {"two keys only the low string reaches", 0, {40, 41, 52}, "none"},
        {"below the capo", 3, {40, 47, 52}, "none"},
    };
    for (const Case& c : cases) {
        VoicingNeck neck = kGuitar;
        neck.capo = c.capo;
        EXPECT_EQ(GripText(neck, c.keys), c.grip) << c.what;
    }
}

TEST(ExactGrip, AReEntrantTuningPutsTheKeysWhereTheyFit) {
    // Ukulele G4 C4 E4 A4: the first string sounds above the second.
    const VoicingNeck ukulele = {{31, 24, 28, 33}, 15, 0};
    EXPECT_EQ(GripText(ukulele, {67, 60, 64, 69}), "0000");  // C6
    EXPECT_EQ(GripText(ukulele, {67, 60, 64, 72}), "0003");  // C
}

TEST(MonoGuitar, EachChannelIsAStringFromTheHighestDown) {
    HeldNotes held;
    // Channels 1 to 6 carry the strings from the high E; an open E chord.
    const int keys[] = {64, 59, 56, 52, 47, 40};
    for (int c = 0; c < 6; ++c) held.Apply({MidiInKind::NoteOn, c, keys[c], false});
    const Voicing grip = MonoGuitarGrip(held, 1, kGuitar, kBaseKey);
    EXPECT_EQ(VoicingFretsText(grip), "022100");

    // A hammer-on sounds above the note it leaves; a channel out of the
    // guitar's range and a key the string cannot reach stay silent.
    held.Apply({MidiInKind::NoteOn, 4, 49, false});
    held.Apply({MidiInKind::NoteOn, 6, 70, false});
    held.Apply({MidiInKind::NoteOff, 5, 40, false});
    held.Apply({MidiInKind::NoteOn, 5, 30, false});
    EXPECT_EQ(VoicingFretsText(MonoGuitarGrip(held, 1, kGuitar, kBaseKey)), "x42100");
}

TEST(MonoGuitar, TheFirstChannelIsSettableAndZeroIsOff) {
    EXPECT_EQ(MonoGuitarString(10, 11, 6), 5);
    EXPECT_EQ(MonoGuitarString(15, 11, 6), 0);
    EXPECT_EQ(MonoGuitarString(9, 11, 6), std::nullopt);
    EXPECT_EQ(MonoGuitarString(0, kMonoGuitarOff, 6), std::nullopt);
    EXPECT_EQ(MonoGuitarString(3, 1, 4), 0);  // a four-string bass
}

}  // namespace
}  // namespace tavlo
