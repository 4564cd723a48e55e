// SPDX-License-Identifier: GPL-3.0-or-later
// The arpeggio waits on the window thread and handles no window events
// meanwhile, so every note-on of a chord goes out before anything else runs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "state/midi_output.h"
#include "state/tavlo.h"
#include "support/app_dir.h"
#include "ui/qt_clock.h"

namespace tavlo::test {
namespace {

struct LoggingMidiOut : RecordingMidiOut {
    std::vector<std::string>* events = nullptr;
    void Send(std::uint32_t message) override {
        RecordingMidiOut::Send(message);
        events->push_back((message >> 16) != 0 ? "on" : "off");
    }
};

TEST(ArpeggioWaitTest, NoWindowEventRunsWhileAChordSounds) {
    TavloFixture f;
    QtClock clock;
    std::vector<std::string> events;
    LoggingMidiOut out;
    out.events = &events;
    f.tavlo.clock = &clock;
    f.tavlo.midiOut = &out;
    f.tavlo.instruments.InstrumentCount = 1;
    f.tavlo.instruments.Instruments[0].StringCount = 3;
    f.tavlo.fingering.Fret = {0, 2, 2, -1, -1, -1, -1};
    f.tavlo.midi.MidiSoundChordFlag = true;
    f.tavlo.midi.ArpeggioValue = 40;
    OpenMidiOutput(f.tavlo);
    events.clear();

    QTimer::singleShot(0, [&events] { events.push_back("event"); });
    const std::int64_t start = clock.MonotonicMs();
    SoundFingeredChord(f.tavlo, kSoundPress);
    const std::int64_t waited = clock.MonotonicMs() - start;
    QCoreApplication::processEvents();
    SoundFingeredChord(f.tavlo, kSoundRelease);

    EXPECT_EQ(events, (std::vector<std::string>{"on", "on", "on", "event", "off", "off", "off"}));
    EXPECT_GE(waited, 3 * 40);  // a wait after each note, the last one too
}

}  // namespace
}  // namespace tavlo::test
