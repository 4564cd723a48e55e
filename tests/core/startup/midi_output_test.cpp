// The MIDI output while no device is opened: the patch table is there, sound is off.

#include <gtest/gtest.h>

#include "core/tavlo.h"
#include "sound/midi_output.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

// Every message is allowed to show, yet no dialog appears; sound is switched off, nothing is sent,
// the log shows two steps, and base note 36, channel 1 and velocity 127 are set.
TEST(MidiOutputTest, OpensWithoutSoundAndWithoutAMessage) {
    TavloFixture f;
    f.EnableLog();
    f.tavlo.messages.MessageShowFlags.fill(true);
    f.tavlo.midi.MidiEnabled = true;

    OpenMidiOutput(f.tavlo);

    EXPECT_FALSE(f.tavlo.midi.MidiEnabled);
    EXPECT_TRUE(f.prompts.dialogs.empty());
    EXPECT_TRUE(f.midi.sent.empty());
    EXPECT_EQ(f.LogLines(), (std::vector<std::string>{"Initializing MIDI interface",
                                                      "Creating MidiPatchesTable"}));
    EXPECT_EQ(f.tavlo.midi.MidiBaseNote, 36);
    EXPECT_EQ(f.tavlo.midi.MidiChannel, 1);
    EXPECT_EQ(f.tavlo.midi.MidiVelocity, 127);
}

// Checks names spread across 0 to 127 and requires every entry to be non-empty.
TEST(MidiOutputTest, PatchTableHoldsTheGeneralMidiNames) {
    TavloFixture f;
    CreateMidiPatchesTable(f.tavlo);
    const auto& table = f.tavlo.midi.MidiPatchesTable;
    struct Entry {
        int index;
        const char* name;
    };
    for (Entry e : {Entry{0, "Acoustic Grand Piano"}, Entry{3, "Honkytonk Piano"},
                    Entry{17, "Percuss. Organ"}, Entry{25, "Acoustic Guitar (steel)"},
                    Entry{81, "Lead 2 (saw tooth)"}, Entry{99, "FX 4 (atmo - sphere)"},
                    Entry{115, "Wood block"}, Entry{127, "Gunshot"}}) {
        EXPECT_EQ(table[static_cast<std::size_t>(e.index)], e.name) << e.index;
    }
    for (const std::string& name : table) EXPECT_FALSE(name.empty());
}

// The sending operations work as soon as an output is enabled.
TEST(MidiOutputTest, SendsOnlyWhileEnabled) {
    TavloFixture f;
    f.tavlo.midi.MidiSoundStringFlag = true;
    f.tavlo.midi.PatchIndex = 25;

    SoundStringNote(f.tavlo, 1, 4);
    SendProgramChange(f.tavlo);
    EXPECT_TRUE(f.midi.sent.empty());

    f.tavlo.midi.MidiEnabled = true;
    SendProgramChange(f.tavlo);
    SoundStringNote(f.tavlo, 1, 4);   // open low E: key 40
    SoundStringNote(f.tavlo, -1, 4);  // released: velocity 0
    f.tavlo.midi.MidiSoundStringFlag = false;
    SoundStringNote(f.tavlo, 1, 4);

    // The status is the low byte: 0xC1 with patch 0x19 (25) for the program change, then 0x91 with
    // key 0x28 (40) at velocity 0x7F and then 0; the last call sends nothing because string sound
    // is off.
    EXPECT_EQ(f.midi.sent, (std::vector<std::uint32_t>{0x0019C1, 0x7F2891, 0x002891}));
}

}  // namespace
}  // namespace tavlo::test
