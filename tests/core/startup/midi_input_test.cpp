// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI input after a real start: keys held on a port become the fingering
// once they land, the pedal holds them, a MIDI guitar gives its grip, and
// MIDI Options lists the ports or says why there are none.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "state/midi_input.h"
#include "state/midi_input_controls.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

// Open records every requested name, known or not, and succeeds only for a listed port; the
// receiver is dropped, so the tests hand each message to OnMidiInputMessage themselves.
class FakeMidiIn : public MidiIn {
  public:
    MidiInPorts ports{{"ALSA: Keys", "JACK: Guitar"}, ""};
    std::vector<std::string> opened;
    int closed = 0;

    MidiInPorts Ports() override { return ports; }
    bool Open(const std::string& port, Receiver) override {
        opened.push_back(port);
        return std::find(ports.names.begin(), ports.names.end(), port) != ports.names.end();
    }
    void Close() override { ++closed; }
};

using Bytes = std::vector<std::uint8_t>;

// A three-byte channel message: the status ORs 0x90 with a zero-based channel, e.g. channel 9
// gives 0x99; the velocity is 100 here and 0 for NoteOff.
Bytes NoteOn(int key, int channel = 0) {
    return {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key), 100};
}
Bytes NoteOff(int key, int channel = 0) {
    return {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0};
}
// Controller 64 is the sustain pedal in MIDI; 127 presses it and 0 lets it go.
Bytes Pedal(bool down) {
    return {0xB0, 64, static_cast<std::uint8_t>(down ? 127 : 0)};
}

// The keys from the lowest string up; the frets in the comments are read the same way.
const std::vector<int> kE = {40, 47, 52, 56, 59, 64};  // 022100
const std::vector<int> kA = {45, 52, 57, 61, 64};      // x02220

class MidiInputTest : public ::testing::Test {
  protected:
    TavloFixture f;
    RecordingShell shell;
    FakeMidiIn port;
    MidiInput input;

    // The order matters: the fake port is set before the start, the options are read before the
    // input opens, and the view calls are cleared so a test sees only what MIDI input causes.
    void Start(const std::string& options = "MidiInputPort=ALSA: Keys\r\n") {
        CopyDataFiles(f.dir);
        f.dir.Write("Tavlo.opt", options);
        input.system = &port;
        ASSERT_EQ(RunStartup(f.tavlo, shell, {f.dir.path(), "now"}), StartupResult::Ok);
        ReadMidiInputOptions(f.tavlo, input);
        OpenMidiInput(f.tavlo, input);
        f.views.calls.clear();
    }
    // Returns the time at which the landing check is next due, or nothing when no check is
    // pending.
    std::optional<std::int64_t> Send(const Bytes& message, std::int64_t ms) {
        return OnMidiInputMessage(f.tavlo, input, message, ms);
    }
    void Strike(const std::vector<int>& keys, std::int64_t ms) {
        for (int key : keys) Send(NoteOn(key), ms);
    }
    void Release(const std::vector<int>& keys, std::int64_t ms) {
        for (int key : keys) Send(NoteOff(key), ms);
    }
    // Reads the six frets from the low string up, with "x" for any fret below zero.
    std::string Frets() const {
        std::string text;
        for (int s = 0; s < 6; ++s) {
            const int fret = f.tavlo.fingering.Fret[static_cast<std::size_t>(s)];
            text += fret < 0 ? "x" : std::to_string(fret);
        }
        return text;
    }
    // Empty while no scan result is selected.
    std::string Name() const {
        const ScanState& scan = f.tavlo.scan;
        if (scan.SelectedScanResult < 0) return "";
        return scan.ScanResults[static_cast<std::size_t>(scan.SelectedScanResult)].Name;
    }
};

TEST_F(MidiInputTest, HeldKeysBecomeTheFingeringOnceTheyLand) {
    Start();
    EXPECT_EQ(port.opened, (std::vector<std::string>{"ALSA: Keys"}));
    const std::string before = Frets();
    Strike(kE, 1000);
    // With the default landing of 200 ms, the second strike at 1010 moves the due time to 1010 +
    // 200 = 1210.
    EXPECT_EQ(Send(NoteOn(64), 1010), 1210);  // struck again: the wait starts over
    // One millisecond early: the fingering is unchanged and no view is updated.
    OnMidiLandingTime(f.tavlo, input, 1209);
    EXPECT_EQ(Frets(), before);
    EXPECT_TRUE(f.views.calls.empty());

    OnMidiLandingTime(f.tavlo, input, 1210);
    EXPECT_EQ(Frets(), "022100");
    EXPECT_EQ(Name(), "E");
    // After the scan: the fingerboard, then the chart, staff and keyboard.
    const std::vector<std::string> tail(f.views.calls.end() - 5, f.views.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"UpdateFingerboard", "UpdateFingering(-1)",
                                              "UpdateChordDiagram", "UpdateNotation",
                                              "UpdateKeyboardFingering"}));
}

TEST_F(MidiInputTest, ThePedalHoldsAndLettingGoKeepsTheLastChord) {
    Start();
    // The A is struck at 0, released at 10, and the pedal lifts at 30, all before the landing at
    // 200, so nothing is due and the old fingering stays.
    Send(Pedal(true), 0);
    Strike(kA, 0);
    Release(kA, 10);
    EXPECT_EQ(Send(Pedal(false), 30), std::nullopt);  // gone before it could count
    EXPECT_NE(Frets(), "x02220");

    // Now the pedal keeps the keys held past their release at 1050 until the landing at 1200, so
    // the A is shown.
    Send(Pedal(true), 1000);
    Strike(kA, 1000);
    Release(kA, 1050);
    OnMidiLandingTime(f.tavlo, input, 1200);
    EXPECT_EQ(Frets(), "x02220");
    Send(Pedal(false), 2000);
    // A note on channel 9 does not replace the A shown before it.
    Send(NoteOn(36, 9), 2100);  // a drum
    OnMidiLandingTime(f.tavlo, input, 3000);
    EXPECT_EQ(Frets(), "x02220");
    EXPECT_EQ(Name(), "A");
}

TEST_F(MidiInputTest, KeysNoGripPlaysShowTheFirstGripOfTheirChord) {
    Start();
    // C2 lies below the guitar's low E, so no grip sounds these keys.
    Strike({36, 48, 52, 55}, 0);
    OnMidiLandingTime(f.tavlo, input, 200);
    EXPECT_EQ(Name(), "C");
    EXPECT_NE(Frets(), "xxxxxx");
}

TEST_F(MidiInputTest, AGuitarInMonoModeGivesItsOwnGrip) {
    // The option counts channels from 1, while the status byte counts from 0, so c = 0 sends on
    // channel 1, the high E.
    Start("MidiInputPort=JACK: Guitar\r\nMidiGuitarFirstChannel=1\r\n");
    // The open E chord with its B string silent; string 1 (the high E) is on
    // channel 1.
    const int keys[] = {64, -1, 56, 52, 47, 40};
    // The -1 entry sends nothing, so the B string stays silent and shows as "x" in the fifth place
    // of the printed frets.
    for (int c = 0; c < 6; ++c) {
        if (keys[c] > 0) Send(NoteOn(keys[c], c), 0);
    }
    OnMidiLandingTime(f.tavlo, input, 200);
    EXPECT_EQ(Frets(), "0221x0");
}

// The keys 48 and 52 are struck before the close; after reopening, 55 alone forms no chord, so no
// keys are shown.
TEST_F(MidiInputTest, ClosingLetsGoOfEveryKey) {
    Start();
    Strike({48, 52}, 0);
    CloseMidiInput(input);
    EXPECT_EQ(port.closed, 1);
    OpenMidiInput(f.tavlo, input);
    Send(NoteOn(55), 500);  // alone now: no chord
    OnMidiLandingTime(f.tavlo, input, 1000);
    EXPECT_EQ(input.shownKeys, std::vector<int>{});
}

TEST_F(MidiInputTest, OptionsListThePortsAndApplyKeepsTheChoice) {
    // With no port in the options, nothing is opened and "None", entry 0, is selected.
    Start("");
    EXPECT_TRUE(port.opened.empty());  // "None"
    MidiInputControls controls = ReadMidiInputControls(&input);
    EXPECT_EQ(controls.ports, (std::vector<std::string>{"None", "ALSA: Keys", "JACK: Guitar"}));
    EXPECT_EQ(controls.selected, 0);
    EXPECT_EQ(controls.landingMs, 200);

    // Applying opens the chosen port at once and writes three option entries in this order: port,
    // landing time, first guitar channel.
    ApplyMidiInputOptions(f.tavlo, input, {MidiInputPortOf(controls.ports, 2), 150, 3});
    EXPECT_EQ(port.opened, (std::vector<std::string>{"JACK: Guitar"}));
    controls = ReadMidiInputControls(&input);
    EXPECT_EQ(controls.selected, 2);
    EXPECT_EQ(controls.guitarFirstChannel, 3);
    const std::vector<OptionEntry> expected = {{"MidiInputPort", "JACK: Guitar"},
                                               {"MidiInputLandingMs", "150"},
                                               {"MidiGuitarFirstChannel", "3"}};
    EXPECT_EQ(f.tavlo.options.entries, expected);

    // Choosing entry 0, "None", closes the open port.
    ApplyMidiInputOptions(f.tavlo, input, {MidiInputPortOf(controls.ports, 0), 150, 3});
    EXPECT_FALSE(input.open);
    EXPECT_EQ(port.closed, 1);
}

TEST_F(MidiInputTest, AGonePortStaysChosenAndSaysSo) {
    // A port that is no longer listed is kept as the last entry and selected, index 3 after "None"
    // and the two ports; a landing of 9999 falls back to 200.
    Start("MidiInputPort=ALSA: Old keyboard\r\nMidiInputLandingMs=9999\r\n");
    EXPECT_FALSE(input.open);
    EXPECT_EQ(input.landingMs, 200);  // out of range: the default
    const MidiInputControls controls = ReadMidiInputControls(&input);
    EXPECT_EQ(controls.ports.back(), "ALSA: Old keyboard");
    EXPECT_EQ(controls.selected, 3);
    EXPECT_EQ(controls.note, "The chosen port is not there now.");
}

TEST_F(MidiInputTest, AProgramThatListensToNoMidiSaysSo) {
    // Without any input the list holds "None" alone.
    const MidiInputControls controls = ReadMidiInputControls(nullptr);
    EXPECT_EQ(controls.ports, std::vector<std::string>{"None"});
    EXPECT_EQ(controls.note, "No MIDI input: this program listens to no MIDI.");
}

TEST_F(MidiInputTest, WithoutAMidiSystemTheListSaysSoAndNothingElseChanges) {
    // An empty port list with a reason: the note repeats the reason after "No MIDI input: ", and
    // the start still updates no view.
    port.ports = {{}, "no MIDI system (neither an ALSA sequencer nor a JACK server)"};
    Start("MidiInputPort=ALSA: Keys\r\n");
    const MidiInputControls controls = ReadMidiInputControls(&input);
    EXPECT_EQ(controls.ports.front(), "None");
    EXPECT_EQ(controls.note,
              "No MIDI input: no MIDI system (neither an ALSA sequencer nor a JACK server).");
    EXPECT_TRUE(f.views.calls.empty());
}

}  // namespace
}  // namespace tavlo::test
