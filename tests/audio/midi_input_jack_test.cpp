// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI input over a real MIDI system with no sound card: a JACK server on its
// dummy driver (scripts/test.sh starts one), a virtual keyboard port made
// with RtMidi, and Tavlo's own input port listening to it.

#include <gtest/gtest.h>

#include <RtMidi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "audio/port_midi_in.h"
#include "state/midi_input.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A start with no windows to show.
class NoWindows : public Shell {
  public:
    void ShowSplash() override {}
    void CloseSplash() override {}
    void ShowViewWindow(ViewWindow) override {}
    void CloseViewWindow(ViewWindow) override {}
    void ShowMainWindow() override {}
    std::optional<WindowPosition> ViewWindowPosition(ViewWindow) override { return {}; }
    std::optional<WindowPosition> MainWindowPosition() override { return {}; }
};

// What arrives on the port's own thread, for the test's thread to take.
class Inbox {
  public:
    MidiIn::Receiver Receiver() {
        return [this](Bytes message) {
            std::lock_guard lock(mutex_);
            messages_.push_back(std::move(message));
            arrived_.notify_all();
        };
    }
    std::vector<Bytes> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return messages_.size() >= count; });
        return messages_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Bytes> messages_;
};

void Send(RtMidiOut& keyboard, std::vector<unsigned char> message) {
    keyboard.sendMessage(&message);
}

TEST(MidiInputJack, KeysAndThePedalFromAVirtualPortBecomeTheFingering) {
    if (!audio::JackServerRuns())
        GTEST_SKIP() << "no JACK server runs (scripts/test.sh starts one)";
    RtMidiOut keyboard(RtMidi::UNIX_JACK, "tavlo-test-keyboard");
    keyboard.openVirtualPort("keys");

    audio::PortMidiIn input;
    const MidiInPorts ports = input.Ports();
    const auto port =
        std::find_if(ports.names.begin(), ports.names.end(), [](const std::string& name) {
            return name.find("tavlo-test-keyboard") != std::string::npos;
        });
    ASSERT_NE(port, ports.names.end()) << "the virtual keyboard is not listed";
    EXPECT_EQ(port->rfind(audio::kJackPrefix, 0), 0u);
    Inbox inbox;
    ASSERT_TRUE(input.Open(*port, inbox.Receiver())) << input.Problem();

    // An open E chord struck under the pedal and let go: the pedal holds it.
    const std::vector<unsigned char> keys = {40, 47, 52, 56, 59, 64};
    Send(keyboard, {0xB0, 64, 127});
    for (unsigned char key : keys) Send(keyboard, {0x90, key, 100});
    for (unsigned char key : keys) Send(keyboard, {0x80, key, 0});
    Send(keyboard, {0x99, 36, 100});  // a drum beside it
    const std::vector<Bytes> received = inbox.WaitFor(14);
    input.Close();
    ASSERT_EQ(received.size(), 14u);
    EXPECT_EQ(received.front(), (Bytes{0xB0, 64, 127}));

    TavloFixture f;
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) f.dir.CopyDelivered(name);
    NoWindows shell;
    ASSERT_EQ(RunStartup(f.tavlo, shell, {f.dir.path(), "now"}), StartupResult::Ok);
    MidiInput listening;
    std::optional<std::int64_t> deadline;
    for (const Bytes& message : received) {
        deadline = OnMidiInputMessage(f.tavlo, listening, message, 1000);
    }
    ASSERT_TRUE(deadline);
    OnMidiLandingTime(f.tavlo, listening, *deadline);
    EXPECT_EQ(listening.shownKeys, std::vector<int>(keys.begin(), keys.end()));
    const std::array<int, 6> openE = {0, 2, 2, 1, 0, 0};
    EXPECT_TRUE(std::equal(openE.begin(), openE.end(), f.tavlo.fingering.Fret.begin()));
    const ScanState& scan = f.tavlo.scan;
    ASSERT_GE(scan.SelectedScanResult, 0);
    EXPECT_EQ(scan.ScanResults[static_cast<std::size_t>(scan.SelectedScanResult)].Name, "E");
}

TEST(MidiInputJack, WithoutAnyMidiSystemTheListSaysWhy) {
    // Where neither system runs (as in a plain container) the list is empty
    // with its reason; with one running, the reason stays empty.
    audio::PortMidiIn input;
    const MidiInPorts ports = input.Ports();
    std::error_code error;
    if (!std::filesystem::exists("/dev/snd/seq", error) && !audio::JackServerRuns()) {
        EXPECT_TRUE(ports.names.empty());
        EXPECT_FALSE(ports.problem.empty());
        EXPECT_FALSE(input.Open("JACK: anything", [](Bytes) {}));
    } else {
        EXPECT_TRUE(ports.problem.empty()) << ports.problem;
    }
}

}  // namespace
}  // namespace tavlo::test
