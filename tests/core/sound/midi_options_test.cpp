// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI options dialog's core: what it shows and what "Apply" does.

#include <gtest/gtest.h>

#include "sound_fixture.h"
#include "state/midi_options.h"

namespace tavlo::test {
namespace {

// Uses SoundTest's fixture members f and out without any additions.
class MidiOptionsTest : public SoundTest {};

TEST_F(MidiOptionsTest, ShowsTheSettingsWhileMidiIsOn) {
    Open();
    // The flags are changed after opening, so the controls reflect the current state and not the
    // defaults.
    f.tavlo.midi.MidiSoundStringFlag = false;
    f.tavlo.midi.ArpeggioValue = 250;
    MidiOptionsControls controls = ReadMidiOptions(f.tavlo);
    EXPECT_EQ(controls.soundString, CheckState::Clear);
    EXPECT_EQ(controls.soundChord, CheckState::Ticked);
    EXPECT_EQ(controls.arpeggio, 250);
    ASSERT_EQ(controls.patches.size(), 128u);
    EXPECT_EQ(controls.patches[0], "Acoustic Grand Piano");
    EXPECT_EQ(controls.patches[127], "Gunshot");
    // Patch 25 is the index the fixture starts with.
    EXPECT_EQ(controls.patch, 25);
}

TEST_F(MidiOptionsTest, BothBoxesAreGreyWhileMidiIsOff) {
    out.openSucceeds = false;
    // A failed open leaves MIDI off, and the dialog then shows both check boxes as grey.
    OpenMidiOutput(f.tavlo);
    MidiOptionsControls controls = ReadMidiOptions(f.tavlo);
    EXPECT_EQ(controls.soundString, CheckState::Grey);
    EXPECT_EQ(controls.soundChord, CheckState::Grey);
}

TEST_F(MidiOptionsTest, ApplyLogsFourSettingsInOrderAndSendsOneProgramChange) {
    f.EnableLog();
    Open();
    f.views.calls.clear();
    // Clears earlier view calls and notes the log length, so only Apply's own output is compared.
    const std::size_t logged = f.LogLines().size();

    ApplyMidiOptions(f.tavlo,
                     {CheckState::Clear, CheckState::Ticked, 300, "Acoustic Guitar (nylon)"});

    // Program change on channel 1 with program 24, the index that "Acoustic Guitar (nylon)" found
    // in the table.
    EXPECT_EQ(out.sent, (std::vector<std::uint32_t>{0x0018C1}));  // C1 18 00
    EXPECT_EQ(f.tavlo.toolbar.instrumentSoundText, "MIDI: Acoustic Guitar (nylon)");
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"ShowInstrumentMIDIPatch"}));
    std::vector<std::string> lines = f.LogLines();
    // The log order is arpeggio, patch, chord flag, then string flag, which differs from the order
    // of the controls. The double space after "=" is part of the expected text.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end()),
        (std::vector<std::string>{
            "Setting MIDI option: ArpeggioValue =  300",
            "Setting MIDI option: PatchIndex =  24 (Acoustic Guitar (nylon))",
            "Setting MIDI option: MidiSoundChordFlag = True",
            "Setting MIDI option: MidiSoundStringFlag = False",
        }));
    EXPECT_EQ(f.tavlo.midi.ArpeggioValue, 300);
    EXPECT_EQ(f.tavlo.midi.PatchIndex, 24);
    EXPECT_TRUE(f.tavlo.midi.MidiSoundChordFlag);
    EXPECT_FALSE(f.tavlo.midi.MidiSoundStringFlag);
}

TEST_F(MidiOptionsTest, ATypedTextThatNamesNoPatchKeepsThePatch) {
    Open();
    // An empty text, an unknown name, a partial name and a number each leave PatchIndex at 25.
    for (const char* text : {"", "Kazoo", "Acoustic Guitar", "200"}) {
        ApplyMidiOptions(f.tavlo, {CheckState::Ticked, CheckState::Ticked, 0, text});
        EXPECT_EQ(f.tavlo.midi.PatchIndex, 25) << text;
    }
    // Even a patch from a hand-edited workspace comes back into the table.
    f.tavlo.midi.PatchIndex = 500;
    ApplyMidiOptions(f.tavlo, {CheckState::Ticked, CheckState::Ticked, 0, "Kazoo"});
    // Even when the name matches nothing, an out-of-range index is clamped to 127.
    EXPECT_EQ(f.tavlo.midi.PatchIndex, 127);
}

TEST_F(MidiOptionsTest, ASliderAtZeroSoundsTheChordWithoutWaiting) {
    Open();
    f.tavlo.midi.ArpeggioValue = 500;
    ApplyMidiOptions(f.tavlo, {CheckState::Ticked, CheckState::Ticked, 0, "Banjo"});
    Finger({0, 0, 0, 0, 0, 0});
    // With the arpeggio applied as 0, pressing the chord records no wait at all.
    SoundFingeredChord(f.tavlo, kSoundPress);
    EXPECT_TRUE(f.clock.waits.empty());
}

// Grey counts as ticked; with MIDI off nothing is sent and the label stays.
TEST_F(MidiOptionsTest, ApplyWhileMidiIsOffTicksBothFlags) {
    out.openSucceeds = false;
    OpenMidiOutput(f.tavlo);
    f.tavlo.midi.MidiSoundStringFlag = false;
    f.tavlo.midi.MidiSoundChordFlag = false;
    f.views.calls.clear();

    // Grey ticks both flags, and the patch name still sets PatchIndex to 105 for "Banjo".
    ApplyMidiOptions(f.tavlo, {CheckState::Grey, CheckState::Grey, 0, "Banjo"});

    EXPECT_TRUE(f.tavlo.midi.MidiSoundStringFlag);
    EXPECT_TRUE(f.tavlo.midi.MidiSoundChordFlag);
    EXPECT_EQ(f.tavlo.midi.PatchIndex, 105);
    EXPECT_TRUE(out.sent.empty());
    EXPECT_TRUE(f.views.calls.empty());
}

}  // namespace
}  // namespace tavlo::test
