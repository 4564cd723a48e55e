// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guitar in standard tuning with its MIDI output open, and an output that
// notes the clock's time of every message, so tests see the waits between notes.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "state/instruments_file.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {

inline constexpr std::array<int, 6> kStandardGuitar = {4, 9, 2, 7, 11, 4};  // E A D G B E

struct TimedMessage {
    std::int64_t ms;
    ShortMessage message;
    bool operator==(const TimedMessage&) const = default;
};

inline void PrintTo(const TimedMessage& m, std::ostream* os) {
    *os << "@" << m.ms << " " << std::hex << m.message.status << " " << std::dec << m.message.first
        << " " << m.message.second;
}

class TimedMidiOut : public RecordingMidiOut {
  public:
    explicit TimedMidiOut(Clock& clock) : clock_(clock) {}
    std::vector<TimedMessage> timed;

    void Send(std::uint32_t message) override {
        RecordingMidiOut::Send(message);
        timed.push_back({clock_.MonotonicMs(), UnpackShortMessage(message)});
    }

  private:
    Clock& clock_;
};

inline TimedMessage NoteOn(std::int64_t ms, int key) {
    return {ms, {0x91, key, 127}};
}
inline TimedMessage NoteOff(std::int64_t ms, int key) {
    return {ms, {0x91, key, 0}};
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : out(f.clock) {
        f.tavlo.midiOut = &out;
        InstrumentLibrary& library = f.tavlo.instruments;
        library.InstrumentCount = 1;
        library.Instruments[0].Name = "Guitar";
        library.Instruments[0].StringCount = 6;
        library.Instruments[0].FretCount = 17;
        library.Instruments[0].TuningCount = 1;
        std::copy(kStandardGuitar.begin(), kStandardGuitar.end(),
                  library.Instruments[0].Tunings[0].Notes.begin());
        UpdateOpenStringPitches(f.tavlo);
        f.tavlo.midi.PatchIndex = 25;
        f.tavlo.midi.MidiSoundStringFlag = true;
        f.tavlo.midi.MidiSoundChordFlag = true;
    }

    // Opens the output and forgets the program change it sends.
    void Open() {
        OpenMidiOutput(f.tavlo);
        out.sent.clear();
        out.timed.clear();
    }
    void Finger(const std::vector<int>& frets) {
        f.tavlo.fingering.Fret.fill(-1);
        std::copy(frets.begin(), frets.end(), f.tavlo.fingering.Fret.begin());
    }

    TavloFixture f;
    TimedMidiOut out;
};

}  // namespace tavlo::test
