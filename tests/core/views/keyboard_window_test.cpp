// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/keyboard_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "staff_keyboard_fixture.h"
#include "state/current_strings.h"
#include "state/midi_output.h"
#include "state/options_file.h"
#include "state/tuning_options.h"
#include "views/keyboard_layout.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

class KeyboardWindowTest : public StaffKeyboardTest {};

TEST_F(KeyboardWindowTest, AClickSelectsThePitchAndASecondClickClearsIt) {
    OnKeyboardWindowLoaded(tavlo);
    Calls().clear();
    OnKeyboardKeyClicked(tavlo, 9);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, 9);
    EXPECT_EQ(Calls(), (CallList{"UpdateKeyboard", "UpdateFingerboard"}));
    OnKeyboardKeyClicked(tavlo, 21);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, 21) << "another key takes over";
    OnKeyboardKeyClicked(tavlo, 21);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, -1);
    EXPECT_EQ(Calls().size(), 6u);
}

TEST_F(KeyboardWindowTest, ClicksBesideTheKeysChangeNothing) {
    tavlo.SelectedKeyboardKey = 5;
    OnKeyboardKeyClicked(tavlo, -1);
    OnKeyboardKeyClicked(tavlo, kKeyboardKeys);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, 5);
    EXPECT_TRUE(Calls().empty());
}

// The place and the flag are checked with the other windows' (window_load_test.cpp).
TEST_F(KeyboardWindowTest, ClosingTakesTheRedMarksAway) {
    OnKeyboardWindowLoaded(tavlo);
    OnKeyboardKeyClicked(tavlo, 14);
    Calls().clear();
    OnKeyboardWindowUnloaded(tavlo, {1230, 4560});
    EXPECT_EQ(tavlo.SelectedKeyboardKey, -1);
    EXPECT_EQ(Calls(), (CallList{"UpdateFingerboard"}));
}

TEST_F(KeyboardWindowTest, NamesFollowTheChordSpelling) {
    // Fsus4 on the top four strings: F, Bb, C, F.
    Finger("xx3311");
    auto names = KeyboardNoteNames(tavlo.fingering, 6);
    EXPECT_EQ(names[17], "F");
    EXPECT_EQ(names[22], "Bb");
    EXPECT_EQ(names[24], "C");
    EXPECT_EQ(names[29], "F");
}

// Re-entrant G C E A, with the octave mark of the delivered Tavlo.opt read as
// at start-up: in C major (0003) the G string sounds above the E, and with
// the marks cleared it falls back below the C.
TEST_F(KeyboardWindowTest, UkuleleNotesLieWhereTheyReallySound) {
    using Marked = std::vector<std::pair<int, std::string>>;
    fixture.dir.CopyDelivered("Tavlo.opt");
    ReadOptionsFile(tavlo);
    ApplyTuningOptions(tavlo);
    auto marked = [this] {
        Finger("0003");
        auto names = KeyboardNoteNames(tavlo.fingering, 4);
        Marked keys;
        for (int key = 0; key < kKeyboardKeys; ++key) {
            if (!names[static_cast<std::size_t>(key)].empty()) {
                keys.push_back({key, names[static_cast<std::size_t>(key)]});
            }
        }
        return keys;
    };
    UseInstrument("Ukulele");
    EXPECT_EQ(marked(), (Marked{{12, "C"}, {16, "E"}, {19, "G"}, {24, "C"}}));

    for (Tuning& tuning :
         tavlo.instruments
             .Instruments[static_cast<std::size_t>(tavlo.instruments.CurrentInstrument)]
             .Tunings) {
        tuning.Octaves.fill(0);
    }
    UseInstrument("Ukulele");
    EXPECT_EQ(marked(), (Marked{{7, "G"}, {12, "C"}, {16, "E"}, {24, "C"}}));
}

// The keys and the sound agree: the key that shows a played string is the
// key that string sounds, counted from the keyboard's lowest C, for the
// guitar in the rising rule's octave and for the ukulele that its register
// lifts an octave (its C string sounds middle C, C4).
TEST_F(KeyboardWindowTest, TheKeysNameTheOctavesTheInstrumentSoundsIn) {
    struct Case {
        const char* instrument;
        const char* frets;
        int lowestOctave;
        const char* cStringKey;  // the octave name on the key of the open C below
    };
    fixture.dir.CopyDelivered("Tavlo.opt");
    ReadOptionsFile(tavlo);
    ApplyTuningOptions(tavlo);
    for (const Case& c : {Case{"Guitar", "x32010", 2, "C3"}, Case{"Ukulele", "0000", 3, "C4"}}) {
        SCOPED_TRACE(c.instrument);
        UseInstrument(c.instrument);
        Finger(c.frets);
        const int lowest = KeyboardLowestOctave(tavlo.fingering.RegisterShift);
        EXPECT_EQ(lowest, c.lowestOctave);
        EXPECT_EQ(KeyOctaveName(12, lowest), c.cStringKey);

        const auto names = KeyboardNoteNames(tavlo.fingering, CurrentStringCount(tavlo));
        std::vector<int> shownAsSounding;
        for (int key = 0; key < kKeyboardKeys; ++key) {
            if (!names[static_cast<std::size_t>(key)].empty()) {
                shownAsSounding.push_back(12 * (lowest + 1) + key);  // C4 is MIDI key 60
            }
        }
        std::vector<int> sounding = FingeredChordMidiKeys(tavlo);
        std::sort(sounding.begin(), sounding.end());
        sounding.erase(std::unique(sounding.begin(), sounding.end()), sounding.end());
        EXPECT_EQ(shownAsSounding, sounding);
    }
}

TEST(KeyboardOctaves, EveryCAndOnlyCNamesItsOctave) {
    EXPECT_EQ(KeyOctaveName(0, 2), "C2");
    EXPECT_EQ(KeyOctaveName(36, 2), "C5");
    EXPECT_EQ(KeyOctaveName(24, 3), "C5");
    EXPECT_EQ(KeyOctaveName(4, 2), "");
    EXPECT_EQ(KeyOctaveName(44, 2), "") << "beyond the keyboard";
    EXPECT_EQ(KeyboardLowestOctave(-12), 1) << "a bass a register below";
    EXPECT_EQ(KeyboardLowestOctave(24), 4);
    EXPECT_EQ(KeyboardLowestOctave(-1), 1) << "the C below, never the C above";
    for (int key = 0; key < kKeyboardKeys; key += 12) {
        const KeyBox octave = KeyOctaveBox(key);
        const KeyBox name = KeyTextBox(key);
        EXPECT_GT(octave.width, 0);
        EXPECT_GE(octave.top + 1, name.top + name.height / 2) << "below the note name's middle";
        EXPECT_LE(octave.top + octave.height, kKeyboardHeight);
    }
}

}  // namespace
}  // namespace tavlo::test
