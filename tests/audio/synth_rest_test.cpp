// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer's rest: quiet, it closes its sound output and the
// next note opens it again. A stand-in for FluidSynth records what reaches
// it, so these run without a sound card and see every note that is dropped.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/first_open_midi_out.h"
#include "audio/fluid_library.h"
#include "audio/synth_midi_out.h"
#include "state/messages.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

using namespace std::chrono_literals;

// What the stand-in heard, in order: "driver+" and "driver-" for a sound
// output opened and closed, "on 60", "off 60" and "program 24" for messages.
// A message that arrives while no output is open is a note nobody hears.
struct FakeFluid {
    std::mutex mutex;
    std::vector<std::string> events;
    int openDrivers = 0;
    std::map<int, int> sounding;  // key: voices
    bool driversFail = false;     // no new sound output opens
    int unheard = 0;
    std::atomic<int> closing{0};  // a rest's close under way
    std::chrono::milliseconds closeTakes{0};
};

FakeFluid& Fake() {
    static FakeFluid fake;
    return fake;
}

void Record(const std::string& event) {
    FakeFluid& fake = Fake();
    std::lock_guard lock(fake.mutex);
    fake.events.push_back(event);
    if (event.rfind("driver", 0) != 0 && fake.openDrivers == 0) ++fake.unheard;
}

// Handles that are never dereferenced.
char settingsObject, synthObject, driverObject;

fluid_settings_t* NewSettings() {
    return reinterpret_cast<fluid_settings_t*>(&settingsObject);
}
void DeleteSettings(fluid_settings_t*) {}
int SetInt(fluid_settings_t*, const char*, int) {
    return FLUID_OK;
}
int SetNum(fluid_settings_t*, const char*, double) {
    return FLUID_OK;
}
int SetStr(fluid_settings_t*, const char*, const char*) {
    return FLUID_OK;
}
void ForEachOption(fluid_settings_t*, const char*, void* data,
                   fluid_settings_foreach_option_t collect) {
    for (const char* driver : {"alsa", "pulseaudio"}) collect(data, "audio.driver", driver);
}
fluid_synth_t* NewSynth(fluid_settings_t*) {
    return reinterpret_cast<fluid_synth_t*>(&synthObject);
}
void DeleteSynth(fluid_synth_t*) {}
int LoadSoundFont(fluid_synth_t*, const char*, int) {
    return 1;
}
int ProgramChange(fluid_synth_t*, int, int program) {
    Record("program " + std::to_string(program));
    return FLUID_OK;
}
int NoteOn(fluid_synth_t*, int, int key, int) {
    Record("on " + std::to_string(key));
    std::lock_guard lock(Fake().mutex);
    ++Fake().sounding[key];
    return FLUID_OK;
}
int NoteOff(fluid_synth_t*, int, int key) {
    Record("off " + std::to_string(key));
    std::lock_guard lock(Fake().mutex);
    Fake().sounding.erase(key);
    return FLUID_OK;
}
int ActiveVoices(fluid_synth_t*) {
    std::lock_guard lock(Fake().mutex);
    int voices = 0;
    for (const auto& [key, count] : Fake().sounding) voices += count;
    return voices;
}
int WriteS16(fluid_synth_t*, int, void*, int, int, void*, int, int) {
    return FLUID_OK;
}
fluid_audio_driver_t* NewDriver(fluid_settings_t*, fluid_synth_t*) {
    FakeFluid& fake = Fake();
    std::lock_guard lock(fake.mutex);
    if (fake.driversFail) return nullptr;
    ++fake.openDrivers;
    fake.events.emplace_back("driver+");
    return reinterpret_cast<fluid_audio_driver_t*>(&driverObject);
}
// A slow close (the sound server answering late) widens the window in which
// a note can race it.
void DeleteDriver(fluid_audio_driver_t*) {
    FakeFluid& fake = Fake();
    ++fake.closing;
    std::this_thread::sleep_for(fake.closeTakes);
    {
        std::lock_guard lock(fake.mutex);
        --fake.openDrivers;
        fake.events.emplace_back("driver-");
    }
    --fake.closing;
}
fluid_log_function_t SetLogFunction(int, fluid_log_function_t, void*) {
    return nullptr;
}

const audio::FluidLibrary kFakeFluid{.new_fluid_settings = NewSettings,
                                     .delete_fluid_settings = DeleteSettings,
                                     .fluid_settings_setint = SetInt,
                                     .fluid_settings_setnum = SetNum,
                                     .fluid_settings_setstr = SetStr,
                                     .fluid_settings_foreach_option = ForEachOption,
                                     .new_fluid_synth = NewSynth,
                                     .delete_fluid_synth = DeleteSynth,
                                     .fluid_synth_sfload = LoadSoundFont,
                                     .fluid_synth_program_change = ProgramChange,
                                     .fluid_synth_noteon = NoteOn,
                                     .fluid_synth_noteoff = NoteOff,
                                     .fluid_synth_get_active_voice_count = ActiveVoices,
                                     .fluid_synth_write_s16 = WriteS16,
                                     .new_fluid_audio_driver = NewDriver,
                                     .delete_fluid_audio_driver = DeleteDriver,
                                     .fluid_set_log_function = SetLogFunction};

constexpr auto kRest = 40ms;

class SynthRestTest : public ::testing::Test {
  protected:
    SynthRestTest() {
        FakeFluid& fake = Fake();
        std::lock_guard lock(fake.mutex);
        fake.events.clear();
        fake.openDrivers = 0;
        fake.sounding.clear();
        fake.driversFail = false;
        fake.unheard = 0;
        fake.closeTakes = 0ms;
        dir.Write("Tavlo.sf2", "a SoundFont the stand-in never reads");
    }

    std::unique_ptr<audio::SynthMidiOut> MakeSynth() {
        return std::make_unique<audio::SynthMidiOut>(
            std::vector<std::filesystem::path>{dir.file("Tavlo.sf2")}, &kFakeFluid, kRest);
    }

    // Waits until the output rests, as long as a slow machine may need.
    static bool WaitForRest(audio::SynthMidiOut& out) {
        for (int i = 0; i < 500 && !out.Resting(); ++i) std::this_thread::sleep_for(5ms);
        return out.Resting();
    }

    static std::vector<std::string> Events() {
        std::lock_guard lock(Fake().mutex);
        return Fake().events;
    }
    static int Unheard() {
        std::lock_guard lock(Fake().mutex);
        return Fake().unheard;
    }
    static void DriversFail(bool fail) {
        std::lock_guard lock(Fake().mutex);
        Fake().driversFail = fail;
    }

    TempAppDir dir;
};

TEST_F(SynthRestTest, AWokenNoteReachesTheSynthesizerAfterANewOutputOpens) {
    auto out = MakeSynth();
    ASSERT_TRUE(out->Open()) << out->Problem();
    out->Send(0x7F3C90);  // middle C
    out->Send(0x003C90);  // released
    ASSERT_TRUE(WaitForRest(*out));
    out->Send(0x7F4090);  // E: wakes the output

    const std::vector<std::string> expected = {"driver+", "on 60",   "off 60",
                                               "driver-", "driver+", "on 64"};
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(out->Resting());
    EXPECT_FALSE(out->Lost());
    EXPECT_EQ(Unheard(), 0);
    out->Close();
}

TEST_F(SynthRestTest, AHeldVoiceKeepsTheOutputOpenPastTheRest) {
    auto out = MakeSynth();
    ASSERT_TRUE(out->Open());
    out->Send(0x7F3C90);
    std::this_thread::sleep_for(kRest * 5);
    EXPECT_FALSE(out->Resting()) << "the held note still sounds";
    out->Send(0x003C90);
    EXPECT_TRUE(WaitForRest(*out)) << "released, the output rests";
    EXPECT_EQ(Unheard(), 0);
    out->Close();
}

TEST_F(SynthRestTest, AFailedReopenIsReportedAndDropsNothingSilently) {
    auto out = MakeSynth();
    ASSERT_TRUE(out->Open());
    ASSERT_TRUE(WaitForRest(*out));
    DriversFail(true);
    out->Send(0x7F3C90);

    EXPECT_TRUE(out->Lost());
    EXPECT_EQ(out->Problem(), "the sound output could not be opened again");
    EXPECT_EQ(Unheard(), 0) << "nothing is played into a closed output";
    out->Send(0x7F4090);
    EXPECT_TRUE(out->Lost()) << "lost until the next Open";

    DriversFail(false);
    ASSERT_TRUE(out->Open());
    EXPECT_FALSE(out->Lost());
    out->Send(0x7F4090);
    EXPECT_EQ(Events().back(), "on 64");
    out->Close();
}

// Notes keep coming while the output rests and wakes many times over, and
// while a Close ends it: each note is played with an output open, and the
// output is opened and closed in turn, never twice at once.
TEST_F(SynthRestTest, ASendRacingTheCloseIsSafe) {
    Fake().closeTakes = 2ms;
    auto out = MakeSynth();
    ASSERT_TRUE(out->Open());
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        for (int i = 0; !stop; ++i) {
            out->Send(i % 2 == 0 ? 0x7F3C90 : 0x003C90);
            std::this_thread::sleep_for(std::chrono::milliseconds(i % 7 * 10));
        }
    });
    std::this_thread::sleep_for(kRest * 25);
    out->Close();  // while the sender goes on
    std::this_thread::sleep_for(20ms);
    stop = true;
    sender.join();

    EXPECT_EQ(Unheard(), 0);
    const std::vector<std::string> events = Events();
    int open = 0;
    int closes = 0;
    for (const std::string& event : events) {
        if (event == "driver+") ++open;
        if (event == "driver-") {
            --open;
            ++closes;
        }
        ASSERT_GE(open, 0);
        ASSERT_LE(open, 1);
    }
    EXPECT_EQ(open, 0) << "the Close closed the output";
    EXPECT_GE(closes, 2) << "the output rested and woke while notes came, then closed";
}

// Through the core: a synthesizer that cannot open its output again after
// the rest gives way to the MIDI port, as at the start, and the note that
// found it lost is played there.
struct LostSynthFixture {
    TavloFixture f;
    audio::SynthMidiOut* synth;
    RecordingMidiOut* port;
    std::unique_ptr<audio::FirstOpenMidiOut> out;

    LostSynthFixture(const std::filesystem::path& soundFont, bool portOpens) {
        auto made = std::make_unique<audio::SynthMidiOut>(
            std::vector<std::filesystem::path>{soundFont}, &kFakeFluid, kRest);
        auto madePort = std::make_unique<RecordingMidiOut>();
        madePort->openSucceeds = portOpens;
        synth = made.get();
        port = madePort.get();
        std::vector<std::unique_ptr<MidiOut>> list;
        list.push_back(std::move(made));
        list.push_back(std::move(madePort));
        out = std::make_unique<audio::FirstOpenMidiOut>(std::move(list));
        CreateMessageTable(f.tavlo);
        f.tavlo.messages.MessageShowFlags.fill(true);
        f.tavlo.midiOut = out.get();
        f.tavlo.midi.MidiSoundStringFlag = true;
        f.tavlo.midi.PatchIndex = 24;
        OpenMidiOutput(f.tavlo);
        FinishMidiOutput(f.tavlo);  // as the program does once its windows are up
    }
};

TEST_F(SynthRestTest, ALostSynthesizerGivesWayToTheMidiPort) {
    LostSynthFixture s(dir.file("Tavlo.sf2"), true);
    ASSERT_EQ(s.out->Active(), s.synth);
    ASSERT_TRUE(WaitForRest(*s.synth));
    DriversFail(true);

    SoundStringNote(s.f.tavlo, kSoundPress, 4);  // E2: key 40

    EXPECT_TRUE(s.f.tavlo.midi.MidiEnabled);
    EXPECT_EQ(s.out->Active(), s.port);
    EXPECT_EQ(s.port->sent, (std::vector<std::uint32_t>{0x0018C1, 0x7F2891}))
        << "the patch, then the note that found the synthesizer lost";
    EXPECT_TRUE(s.f.prompts.dialogs.empty());
    EXPECT_EQ(Unheard(), 0);
    CloseMidiOutput(s.f.tavlo);
}

TEST_F(SynthRestTest, ALostSynthesizerWithNoPortShowsMessageTwoOnce) {
    LostSynthFixture s(dir.file("Tavlo.sf2"), false);
    ASSERT_NE(s.f.tavlo.toolbar.instrumentSoundText, "<< MIDI not enabled >>");
    ASSERT_TRUE(WaitForRest(*s.synth));
    DriversFail(true);

    SoundStringNote(s.f.tavlo, kSoundPress, 4);
    SoundStringNote(s.f.tavlo, kSoundPress, 7);

    EXPECT_FALSE(s.f.tavlo.midi.MidiEnabled);
    ASSERT_EQ(s.f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(s.f.prompts.dialogs[0].codeText, " 102");
    EXPECT_EQ(s.f.tavlo.toolbar.instrumentSoundText, "<< MIDI not enabled >>");
    EXPECT_TRUE(s.port->sent.empty());
    EXPECT_EQ(Unheard(), 0);
    CloseMidiOutput(s.f.tavlo);
}

}  // namespace
}  // namespace tavlo::test
