// SPDX-License-Identifier: GPL-3.0-or-later
// Which keys sound: the hand, the sustain pedal, the drums' channel.

#include <gtest/gtest.h>

#include <vector>

#include "midi_in/held_notes.h"

namespace tavlo {
namespace {

// Helpers for events on channel 0 unless told otherwise. Notes carry down = false and the pedal
// carries key 0.
MidiInEvent On(int key, int channel = 0) {
    return {MidiInKind::NoteOn, channel, key, false};
}
MidiInEvent Off(int key, int channel = 0) {
    return {MidiInKind::NoteOff, channel, key, false};
}
MidiInEvent Pedal(bool down, int channel = 0) {
    return {MidiInKind::Pedal, channel, 0, down};
}

using Keys = std::vector<int>;

// The pedal is down on channel 0 only, so 48, let go there, keeps sounding, while 60, let go on
// channel 1, stops.
TEST(HeldNotes, ThePedalHoldsWhatTheHandLetsGoOfOnItsChannel) {
    HeldNotes held;
    held.Apply(Pedal(true));
    held.Apply(On(48));
    held.Apply(On(60, 1));
    held.Apply(Off(48));
    held.Apply(Off(60, 1));  // channel 2 has no pedal down
    EXPECT_EQ(held.SoundingKeys(), Keys{48});
    // Lifting the pedal ends 48, and Apply returns true here.
    EXPECT_TRUE(held.Apply(Pedal(false)));
    EXPECT_EQ(held.SoundingKeys(), Keys{});
}

TEST(HeldNotes, AKeyStruckAgainUnderThePedalIsNotCutOff) {
    HeldNotes held;
    held.Apply(Pedal(true));
    held.Apply(On(52));
    held.Apply(Off(52));
    held.Apply(On(52));  // struck again while the pedal holds it
    // This release returns false, since the pedal still holds 52.
    EXPECT_FALSE(held.Apply(Off(52)));
    EXPECT_EQ(held.SoundingKeys(), Keys{52});
    held.Apply(Pedal(false));
    EXPECT_EQ(held.SoundingKeys(), Keys{});
}

// Lifting the pedal ends only keys the hand has let go; 40 is still pressed.
TEST(HeldNotes, AKeyHeldDownOutlastsThePedal) {
    HeldNotes held;
    held.Apply(On(40));
    held.Apply(Pedal(true));
    held.Apply(Pedal(false));
    EXPECT_EQ(held.SoundingKeys(), Keys{40});
}

// Presses are counted per key, so two presses need two releases. A surplus release leaves the
// count at zero, and one later press sounds the key again.
TEST(HeldNotes, AKeyPressedTwiceSoundsUntilBothAreLetGo) {
    HeldNotes held;
    held.Apply(On(52));
    held.Apply(On(52));  // a common tone, struck again before the first one ends
    held.Apply(Off(52));
    EXPECT_EQ(held.SoundingKeys(), Keys{52});
    held.Apply(Off(52));
    EXPECT_EQ(held.SoundingKeys(), Keys{});
    held.Apply(Off(52));  // a release too many changes nothing
    held.Apply(On(52));
    EXPECT_EQ(held.SoundingKeys(), Keys{52});
}

TEST(HeldNotes, TheDrumsChannelIsNeverHeard) {
    HeldNotes held;
    // Both the note and the pedal on kDrumChannel are ignored, and Apply returns false for each.
    EXPECT_FALSE(held.Apply(On(36, kDrumChannel)));
    EXPECT_FALSE(held.Apply(Pedal(true, kDrumChannel)));
    EXPECT_EQ(held.SoundingKeys(), Keys{});
}

TEST(HeldNotes, AllNotesOffEndsOneChannelAndClearEndsAll) {
    HeldNotes held;
    held.Apply(On(40));
    held.Apply(On(44, 3));
    // AllNotesOff on channel 3 ends 44 but leaves channel 0's key 40.
    held.Apply({MidiInKind::AllNotesOff, 3, 0, false});
    EXPECT_EQ(held.SoundingKeys(), Keys{40});
    held.Apply(Pedal(true));
    // Clear also lifts channel 0's pedal, so the later release of 50 ends it.
    held.Clear();
    held.Apply(On(50));
    held.Apply(Off(50));  // the pedal went with Clear
    EXPECT_EQ(held.SoundingKeys(), Keys{});
}

// The status byte's high nibble gives the kind and its low nibble the channel. A note on with
// velocity 0 is a release. Controller 64 is down from value 64 and up at 63, and controller 123
// ends all notes. Other controllers, pitch bend and a message cut short give nullopt.
TEST(HeldNotes, ChannelMessagesReadAsEvents) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<MidiInEvent> event;
    };
    const std::vector<Case> cases = {
        {{0x93, 60, 100}, MidiInEvent{MidiInKind::NoteOn, 3, 60, false}},
        {{0x93, 60, 0}, MidiInEvent{MidiInKind::NoteOff, 3, 60, false}},
        {{0x80, 61, 10}, MidiInEvent{MidiInKind::NoteOff, 0, 61, false}},
        {{0xB1, 64, 64}, MidiInEvent{MidiInKind::Pedal, 1, 0, true}},
        {{0xB1, 64, 63}, MidiInEvent{MidiInKind::Pedal, 1, 0, false}},
        {{0xB2, 123, 0}, MidiInEvent{MidiInKind::AllNotesOff, 2, 0, false}},
        {{0xB2, 7, 100}, std::nullopt},  // volume
        {{0xE0, 0, 64}, std::nullopt},
        {{0x90, 60}, std::nullopt},  // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(ReadChannelMessage(c.bytes), c.event);
}

}  // namespace
}  // namespace tavlo
