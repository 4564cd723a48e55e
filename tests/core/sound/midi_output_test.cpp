// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the MIDI output, and what each sounding operation sends
// and when.

#include <gtest/gtest.h>

#include "sound_fixture.h"
#include "state/messages.h"
#include "state/midi_output.h"

namespace tavlo::test {
namespace {

using Messages = std::vector<TimedMessage>;

TEST_F(SoundTest, OpeningSendsThePatchThenBuildsTheTable) {
    f.EnableLog();
    f.tavlo.messages.MessageShowFlags.fill(true);

    OpenMidiOutput(f.tavlo);

    EXPECT_TRUE(f.tavlo.midi.MidiEnabled);
    EXPECT_TRUE(out.isOpen);
    EXPECT_EQ(out.sent, (std::vector<std::uint32_t>{0x0019C1}));
    EXPECT_TRUE(f.prompts.dialogs.empty());
    EXPECT_TRUE(f.views.calls.empty());
    EXPECT_EQ(f.LogLines(), (std::vector<std::string>{"Initializing MIDI interface",
                                                      "Creating MidiPatchesTable"}));
    EXPECT_EQ(f.tavlo.midi.MidiPatchesTable[25], "Acoustic Guitar (steel)");
    EXPECT_EQ(f.tavlo.midi.MidiBaseNote, 36);
    EXPECT_EQ(f.tavlo.midi.MidiChannel, 1);
    EXPECT_EQ(f.tavlo.midi.MidiVelocity, 127);
}

// No device: one message 2, shown under the normal pointer, then silence
// from every sounding operation.
TEST_F(SoundTest, NoDeviceShowsMessageTwoOnceThenStaysSilent) {
    f.EnableLog();
    CreateMessageTable(f.tavlo);
    f.tavlo.messages.MessageShowFlags.fill(true);
    out.openSucceeds = false;

    OpenMidiOutput(f.tavlo);

    EXPECT_FALSE(f.tavlo.midi.MidiEnabled);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(f.prompts.dialogs[0].codeText, " 102");
    EXPECT_EQ(f.prompts.dialogs[0].errorText, "< none >");
    EXPECT_TRUE(f.prompts.dialogs[0].checkEnabled);
    EXPECT_EQ(f.prompts.dialogs[0].messageText.rfind("Tavlo requires a Midi device", 0), 0u);
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"NormalPointer", "BusyPointer"}));
    EXPECT_EQ(f.LogLines(),
              (std::vector<std::string>{"Creating MessageTable", "Initializing MIDI interface",
                                        "Tavlo message: error  2 ;", "Creating MidiPatchesTable"}));
    // The constants are set whatever the open did.
    EXPECT_EQ(f.tavlo.midi.MidiBaseNote, 36);

    Finger({0, 2, 2, 1, 0, 0});
    f.tavlo.midi.ArpeggioValue = 500;
    SoundStringNote(f.tavlo, kSoundPress, 4);
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    SoundIntervalChord(f.tavlo, kSoundPress, {0, 4, 7, -1, -1, -1}, 0);
    SendProgramChange(f.tavlo);
    CloseMidiOutput(f.tavlo);

    EXPECT_TRUE(out.sent.empty());
    EXPECT_TRUE(f.clock.waits.empty());
    EXPECT_EQ(f.prompts.dialogs.size(), 1u);
}

TEST_F(SoundTest, NoOutputAtAllCountsAsNoDevice) {
    f.tavlo.messages.MessageShowFlags.fill(true);
    f.tavlo.midiOut = nullptr;
    OpenMidiOutput(f.tavlo);
    CloseMidiOutput(f.tavlo);
    EXPECT_FALSE(f.tavlo.midi.MidiEnabled);
    EXPECT_EQ(f.prompts.dialogs.size(), 1u);
}

TEST_F(SoundTest, ASilencedMessageTwoIsOnlyLogged) {
    f.EnableLog();
    f.tavlo.messages.MessageShowFlags.fill(true);
    f.tavlo.messages.MessageShowFlags[2] = false;
    out.openSucceeds = false;
    OpenMidiOutput(f.tavlo);
    EXPECT_TRUE(f.prompts.dialogs.empty());
    EXPECT_EQ(f.LogLines()[1], "Tavlo message: error  2 ;");
}

TEST_F(SoundTest, ClosingSendsNothingAndClosesAlsoAfterAFailedOpen) {
    Open();
    CloseMidiOutput(f.tavlo);
    EXPECT_FALSE(out.isOpen);
    EXPECT_TRUE(out.sent.empty());

    int closes = 0;
    struct CountingOut : RecordingMidiOut {
        int* closes;
        void Close() override { ++*closes; }
    } failing;
    failing.closes = &closes;
    failing.openSucceeds = false;
    f.tavlo.midiOut = &failing;
    OpenMidiOutput(f.tavlo);
    CloseMidiOutput(f.tavlo);
    EXPECT_EQ(closes, 1);
}

// An output still loading (the synthesizer reading its SoundFont) is left
// pending by the start; it opens once ready, or at the first note, and
// nothing sent in between is lost.
TEST_F(SoundTest, AnOutputNotYetReadyOpensAtTheFirstNoteWithThePatchFirst) {
    out.ready = false;
    OpenMidiOutput(f.tavlo);
    EXPECT_EQ(out.opens, 0);
    EXPECT_TRUE(f.tavlo.midi.MidiEnabled);
    EXPECT_TRUE(out.sent.empty());

    SoundStringNote(f.tavlo, kSoundPress, 4);

    EXPECT_EQ(out.opens, 1);
    EXPECT_EQ(out.timed, (Messages{{0, {0xC1, 25, 0}}, NoteOn(0, 40)}));
    EXPECT_EQ(f.tavlo.toolbar.instrumentSoundText, "MIDI: Acoustic Guitar (steel)");
    FinishMidiOutput(f.tavlo);  // already open: nothing more
    EXPECT_EQ(out.opens, 1);
}

TEST_F(SoundTest, APendingOutputThatFailsShowsMessageTwoUnderTheNormalPointer) {
    CreateMessageTable(f.tavlo);
    f.tavlo.messages.MessageShowFlags.fill(true);
    out.ready = false;
    out.openSucceeds = false;
    OpenMidiOutput(f.tavlo);
    EXPECT_TRUE(f.prompts.dialogs.empty());

    FinishMidiOutput(f.tavlo);

    EXPECT_FALSE(f.tavlo.midi.MidiEnabled);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(f.prompts.dialogs[0].codeText, " 102");
    // The start is over: the patch text says so before the message, and the
    // pointer stays normal after it.
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"ShowInstrumentMIDIPatch", "NormalPointer",
                                                       "NormalPointer"}));
    EXPECT_EQ(f.tavlo.toolbar.instrumentSoundText, "<< MIDI not enabled >>");
    SoundStringNote(f.tavlo, kSoundPress, 4);
    EXPECT_TRUE(out.sent.empty());
    EXPECT_EQ(f.prompts.dialogs.size(), 1u);
}

TEST_F(SoundTest, ClosingAPendingOutputNeverOpensIt) {
    out.ready = false;
    OpenMidiOutput(f.tavlo);
    CloseMidiOutput(f.tavlo);
    FinishMidiOutput(f.tavlo);
    SendProgramChange(f.tavlo);
    EXPECT_EQ(out.opens, 0);
    EXPECT_TRUE(out.sent.empty());
}

TEST_F(SoundTest, OpenGuitarSoundsItsSixStringsLowestFirst) {
    Open();
    Finger({0, 0, 0, 0, 0, 0});
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    EXPECT_EQ(out.timed,
              (Messages{NoteOn(0, 40), NoteOn(0, 45), NoteOn(0, 50), NoteOn(0, 55), NoteOn(0, 59),
                        NoteOn(0, 64), NoteOff(0, 40), NoteOff(0, 45), NoteOff(0, 50),
                        NoteOff(0, 55), NoteOff(0, 59), NoteOff(0, 64)}));
    EXPECT_TRUE(f.clock.waits.empty());  // ArpeggioValue 0: no wait at all
}

// Five strings at 500 ms: a wait after every note-on, the last included, so
// the press takes 2.5 s; the release follows at once in the same order.
TEST_F(SoundTest, ArpeggioWaitsAfterEveryNoteOnAndReleasesAtOnce) {
    Open();
    f.tavlo.midi.ArpeggioValue = 500;
    Finger({-1, 3, 2, 0, 1, 0});  // C major
    SoundFingeredChord(f.tavlo, kSoundPress);
    EXPECT_EQ(f.clock.ms, 2500);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    EXPECT_EQ(out.timed,
              (Messages{NoteOn(0, 48), NoteOn(500, 52), NoteOn(1000, 55), NoteOn(1500, 60),
                        NoteOn(2000, 64), NoteOff(2500, 48), NoteOff(2500, 52), NoteOff(2500, 55),
                        NoteOff(2500, 60), NoteOff(2500, 64)}));
}

TEST_F(SoundTest, FrettedNotesCountFromTheNutAlsoWithACapo) {
    Open();
    f.tavlo.instruments.CurrentCapo = 2;
    Finger({2, 4, 4, -1, -1, -1});
    SoundFingeredChord(f.tavlo, kSoundPress);
    EXPECT_EQ(out.timed, (Messages{NoteOn(0, 42), NoteOn(0, 49), NoteOn(0, 54)}));
}

TEST_F(SoundTest, AChordWithNoPlayedStringSendsNothingAndDoesNotWait) {
    Open();
    f.tavlo.midi.ArpeggioValue = 500;
    Finger({});
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    EXPECT_TRUE(out.sent.empty());
    EXPECT_TRUE(f.clock.waits.empty());
}

TEST_F(SoundTest, ChordsStaySilentWhileChordSoundingIsOff) {
    Open();
    f.tavlo.midi.MidiSoundChordFlag = false;
    f.tavlo.midi.ArpeggioValue = 500;
    Finger({0, 0, 0, 0, 0, 0});
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundIntervalChord(f.tavlo, kSoundPress, {0, 4, 7, -1, -1, -1}, 0);
    EXPECT_TRUE(out.sent.empty());
    EXPECT_TRUE(f.clock.waits.empty());
}

TEST_F(SoundTest, IntervalChordSoundsUpwardFromTheOctaveAboveTheRoot) {
    Open();
    f.tavlo.midi.ArpeggioValue = 100;
    SoundIntervalChord(f.tavlo, kSoundPress, {0, 4, 7, -1, -1, -1}, 0);
    SoundIntervalChord(f.tavlo, kSoundRelease, {0, 4, 7, -1, -1, -1}, 0);
    EXPECT_EQ(out.timed, (Messages{NoteOn(0, 48), NoteOn(100, 52), NoteOn(200, 55),
                                   NoteOff(300, 48), NoteOff(300, 52), NoteOff(300, 55)}));

    out.timed.clear();
    SoundIntervalChord(f.tavlo, kSoundPress, {-1, -1, -1, -1, -1, -1}, 0);
    EXPECT_TRUE(out.timed.empty());
}

// Octave marks lift a string's pitch; a key beyond 127 would wrap to a low
// note, so it is not sent, and the arpeggio does not wait for it.
TEST_F(SoundTest, KeysAbove127AreNotSent) {
    Open();
    f.tavlo.midi.ArpeggioValue = 100;
    f.tavlo.fingering.OpenPitch[5] = 7 + 24 + 48;  // G'' and four octaves of marks
    Finger({0, -1, -1, -1, 12, 24});               // keys 40, 71 and 139
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    EXPECT_EQ(out.timed,
              (Messages{NoteOn(0, 40), NoteOn(100, 71), NoteOff(200, 40), NoteOff(200, 71)}));

    out.timed.clear();
    Finger({-1, -1, -1, -1, -1, 12});  // key 127, the highest there is
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundStringNote(f.tavlo, kSoundPress, 128 - 36);
    EXPECT_EQ(out.timed, (Messages{NoteOn(200, 127)}));
}

TEST_F(SoundTest, StringNotesByButtonAndFlag) {
    Open();
    // A right-button press and its release: one note on, one note off.
    SoundStringNote(f.tavlo, kSoundPress, 4 + 3);
    SoundStringNote(f.tavlo, kSoundRelease, 4 + 3);
    EXPECT_EQ(out.timed, (Messages{NoteOn(0, 43), NoteOff(0, 43)}));

    out.timed.clear();
    f.tavlo.midi.MidiSoundStringFlag = false;
    SoundStringNote(f.tavlo, kSoundPress, 4);
    EXPECT_TRUE(out.timed.empty());
}

// A clock that wakes early must not shorten the wait, and one that wakes
// late must not lengthen the next; a hand-edited wait of hours is cut to a second.
TEST_F(SoundTest, ArpeggioWaitIsMeasuredOnTheMonotonicClock) {
    struct EarlyClock : FixedClock {
        void WaitMs(int wait) override {
            waits.push_back(wait);
            ms += (wait + 1) / 2;
        }
    } early;
    f.tavlo.clock = &early;
    f.tavlo.midi.ArpeggioValue = 500;
    ArpeggioWait(f.tavlo);
    EXPECT_EQ(early.ms, 500);
    EXPECT_GT(early.waits.size(), 1u);

    struct LateClock : FixedClock {
        void WaitMs(int wait) override {
            waits.push_back(wait);
            ms += wait + 30;
        }
    } late;
    f.tavlo.clock = &late;
    ArpeggioWait(f.tavlo);
    EXPECT_EQ(late.waits, (std::vector<int>{500}));

    f.tavlo.clock = &f.clock;
    f.tavlo.midi.ArpeggioValue = 3'600'000;
    ArpeggioWait(f.tavlo);
    EXPECT_EQ(f.clock.ms, 1000);
}

TEST_F(SoundTest, APatchOutsideTheTableIsSentAsTheNearestProgram) {
    f.tavlo.midi.PatchIndex = 300;
    OpenMidiOutput(f.tavlo);
    EXPECT_EQ(out.sent, (std::vector<std::uint32_t>{0x007FC1}));
}

// Whatever is sounded, only program changes 0xC1 and note-ons on channel 1 go out.
TEST_F(SoundTest, EveryMessageIsAProgramChangeOrANoteOnChannelOne) {
    f.tavlo.midi.ArpeggioValue = 10;
    OpenMidiOutput(f.tavlo);
    Finger({3, 2, 0, 0, 3, 3});
    SoundFingeredChord(f.tavlo, kSoundPress);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    SoundStringNote(f.tavlo, kSoundPress, 30);
    SoundStringNote(f.tavlo, kSoundRelease, 30);
    SoundIntervalChord(f.tavlo, kSoundPress, {0, 4, 7, 11, 14, 21}, 22);
    SoundIntervalChord(f.tavlo, kSoundRelease, {0, 4, 7, 11, 14, 21}, 22);
    SendProgramChange(f.tavlo);
    ASSERT_GT(out.timed.size(), 10u);
    for (const TimedMessage& m : out.timed) {
        EXPECT_TRUE(m.message.status == 0xC1 || m.message.status == 0x91) << m.message.status;
        if (m.message.status == 0x91) {
            EXPECT_TRUE(m.message.second == 127 || m.message.second == 0);
        } else {
            EXPECT_EQ(m.message.second, 0);
        }
    }
}

}  // namespace
}  // namespace tavlo::test
