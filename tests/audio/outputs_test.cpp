// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the MIDI output, and the WAV file format.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "audio/first_open_midi_out.h"
#include "audio/port_midi_out.h"
#include "audio/sound_font.h"
#include "audio/synth_midi_out.h"
#include "audio/wav_file.h"
#include "state/messages.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

struct Outputs {
    RecordingMidiOut* synth;
    RecordingMidiOut* port;
    std::unique_ptr<audio::FirstOpenMidiOut> out;
};

Outputs MakeOutputs(bool synthOpens, bool portOpens) {
    auto synth = std::make_unique<RecordingMidiOut>();
    auto port = std::make_unique<RecordingMidiOut>();
    synth->openSucceeds = synthOpens;
    port->openSucceeds = portOpens;
    Outputs made{synth.get(), port.get(), nullptr};
    std::vector<std::unique_ptr<MidiOut>> list;
    list.push_back(std::move(synth));
    list.push_back(std::move(port));
    made.out = std::make_unique<audio::FirstOpenMidiOut>(std::move(list));
    return made;
}

TEST(FirstOpenMidiOutTest, TheSynthesizerServesWhenItStarts) {
    Outputs o = MakeOutputs(true, true);
    ASSERT_TRUE(o.out->Open());
    o.out->Send(0x0019C1);
    EXPECT_EQ(o.synth->sent, (std::vector<std::uint32_t>{0x0019C1}));
    EXPECT_FALSE(o.port->isOpen);
    EXPECT_TRUE(o.port->sent.empty());
    o.out->Close();
    EXPECT_FALSE(o.synth->isOpen);
}

TEST(FirstOpenMidiOutTest, TheFirstPortServesWhenTheSynthesizerCannotStart) {
    Outputs o = MakeOutputs(false, true);
    ASSERT_TRUE(o.out->Open());
    EXPECT_EQ(o.out->Active(), o.port);
    o.out->Send(0x7F2891);
    EXPECT_TRUE(o.synth->sent.empty());
    EXPECT_EQ(o.port->sent, (std::vector<std::uint32_t>{0x7F2891}));
}

// Neither opens: through the core that is one message 2 and then silence.
TEST(FirstOpenMidiOutTest, NeitherOpensGivesOneMessageTwoAndSilence) {
    Outputs o = MakeOutputs(false, false);
    TavloFixture f;
    CreateMessageTable(f.tavlo);
    f.tavlo.messages.MessageShowFlags.fill(true);
    f.tavlo.midiOut = o.out.get();
    f.tavlo.midi.MidiSoundChordFlag = f.tavlo.midi.MidiSoundStringFlag = true;

    OpenMidiOutput(f.tavlo);
    SoundStringNote(f.tavlo, kSoundPress, 4);
    SendProgramChange(f.tavlo);
    o.out->Send(0x7F2891);
    CloseMidiOutput(f.tavlo);

    EXPECT_FALSE(f.tavlo.midi.MidiEnabled);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(f.prompts.dialogs[0].codeText, " 102");
    EXPECT_TRUE(o.synth->sent.empty());
    EXPECT_TRUE(o.port->sent.empty());
}

// The real synthesizer without a SoundFont cannot start, so the answer is
// the real port's: Open gives what a port opened on its own gives, the port
// serves when it opened, and a failed Open leaves nothing behind.
TEST(FirstOpenMidiOutTest, RealOutputsOpenOrFailCleanly) {
    audio::SynthMidiOut lone(std::vector<std::filesystem::path>{"/nonexistent/None.sf2"});
    EXPECT_FALSE(lone.Open());
    EXPECT_FALSE(lone.Problem().empty());
    lone.Close();
    audio::PortMidiOut lonePort;
    const bool portOpens = lonePort.Open();
    lonePort.Close();

    std::vector<std::unique_ptr<MidiOut>> list;
    list.push_back(std::make_unique<audio::SynthMidiOut>(
        std::vector<std::filesystem::path>{"/nonexistent/None.sf2"}));
    list.push_back(std::make_unique<audio::PortMidiOut>());
    MidiOut* port = list[1].get();
    audio::FirstOpenMidiOut out(std::move(list));
    EXPECT_EQ(out.Open(), portOpens);
    EXPECT_EQ(out.Active(), portOpens ? port : nullptr);
    out.Close();
    EXPECT_EQ(out.Active(), nullptr);
    out.Send(0x002891);
}

// A synthesizer prepared on another thread answers Open exactly as one opened
// at once, and one that no Open takes is given back cleanly.
TEST(SynthMidiOutTest, APreparedOpenAnswersAsAPlainOne) {
    const std::vector<std::vector<std::filesystem::path>> lists = {{"/nonexistent/None.sf2"},
                                                                   audio::SoundFontCandidates({})};
    for (const auto& soundFonts : lists) {
        audio::SynthMidiOut plain(soundFonts);
        const bool plainOpened = plain.Open();
        plain.Close();

        audio::SynthMidiOut prepared(soundFonts);
        prepared.Prepare();
        prepared.Prepare();  // a second call changes nothing
        EXPECT_EQ(prepared.Open(), plainOpened);
        EXPECT_EQ(prepared.Problem(), plain.Problem());
        prepared.Send(0x002891);
        prepared.Close();

        audio::SynthMidiOut unused(soundFonts);
        unused.Prepare();
        unused.Unprepare();
        EXPECT_EQ(unused.Open(), plainOpened);  // opens afresh after an Unprepare

        audio::SynthMidiOut dropped(soundFonts);
        dropped.Prepare();  // destroyed while it may still be loading
    }
}

// The program's start asks whether opening would wait: the synthesizer is
// ready only once a Prepare has finished, and the outputs together only when
// each of them is.
TEST(SynthMidiOutTest, IsReadyToOpenOnlyOnceAPrepareHasFinished) {
    std::vector<std::unique_ptr<MidiOut>> list;
    list.push_back(std::make_unique<audio::SynthMidiOut>(
        std::vector<std::filesystem::path>{"/nonexistent/None.sf2"}));
    list.push_back(std::make_unique<audio::PortMidiOut>());
    audio::FirstOpenMidiOut out(std::move(list));
    EXPECT_FALSE(out.ReadyToOpen());

    out.Prepare();
    for (int i = 0; i < 500 && !out.ReadyToOpen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(out.ReadyToOpen());
    out.Open();
    out.Close();
}

// Quiet, the synthesizer closes its output rather than render silence; the
// next note opens it again and plays. Needs a sound output, as on a desktop.
TEST(SynthMidiOutTest, RestsWhenQuietAndWakesForTheNextNote) {
    audio::SynthMidiOut out(audio::SoundFontCandidates({}));
    if (!out.Open()) GTEST_SKIP() << "no sound output here: " << out.Problem();
    out.Send(0x643C90);  // middle C
    EXPECT_FALSE(out.Resting());
    std::this_thread::sleep_for(audio::SynthMidiOut::kRestAfter / 2);
    out.Send(0x003C90);  // released: the quiet starts after its release
    std::this_thread::sleep_for(audio::SynthMidiOut::kRestAfter / 2);
    EXPECT_FALSE(out.Resting()) << "a message restarts the wait";
    // The output closes once the quiet has lasted kRestAfter, longer while the
    // release still sounds, and closing takes the sound server a moment: a
    // busy machine must not fail the test, a stuck watch still does.
    const auto limit = std::chrono::steady_clock::now() + 3 * audio::SynthMidiOut::kRestAfter;
    while (!out.Resting() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(out.Resting());
    out.Send(0x643C90);
    EXPECT_FALSE(out.Resting()) << "the note woke the output";
    out.Send(0x003C90);
    out.Close();
    EXPECT_FALSE(out.Resting());
}

TEST(PortMidiOutTest, SkipsThePassThroughPort) {
    EXPECT_TRUE(audio::IsPassThroughPort("Midi Through:Midi Through Port-0 14:0"));
    EXPECT_FALSE(audio::IsPassThroughPort("FLUID Synth (1234):Synth input port 128:0"));
    EXPECT_FALSE(audio::IsPassThroughPort("USB MIDI Interface:USB MIDI 1 20:0"));
}

std::uint32_t Read(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

TEST(WavFileTest, HeaderDescribesSixteenBitPcm) {
    const std::string bytes = audio::WavFileBytes({1, -1, 32767, -32768}, 2, 44100);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    struct Field {
        std::size_t at;
        int size;
        std::uint32_t value;
        const char* what;
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    for (Field field :
         {Field{4, 4, 44, "RIFF size"}, Field{16, 4, 16, "format chunk size"},
          Field{20, 2, 1, "PCM"}, Field{22, 2, 2, "channels"}, Field{24, 4, 44100, "sample rate"},
          Field{28, 4, 176400, "bytes per second"}, Field{32, 2, 4, "block align"},
          Field{34, 2, 16, "bits per sample"}, Field{40, 4, 8, "data size"},
          Field{44, 2, 1, "first sample"}, Field{46, 2, 0xFFFF, "-1"},
          Field{48, 2, 0x7FFF, "loudest"}, Field{50, 2, 0x8000, "most negative"}}) {
        EXPECT_EQ(Read(bytes, field.at, field.size), field.value) << field.what;
    }
}

TEST(WavFileTest, AFailedSaveLeavesNoFileBehind) {
    TempAppDir dir;
    const std::string bytes = audio::WavFileBytes({0, 0}, 2, 44100);
    EXPECT_EQ(audio::SaveWavFile(dir.file("chord.wav"), bytes), std::nullopt);
    EXPECT_EQ(dir.Read("chord.wav"), bytes);

    auto missingFolder = audio::SaveWavFile(dir.path() / "no such folder" / "chord.wav", bytes);
    ASSERT_TRUE(missingFolder.has_value());
    EXPECT_NE(missingFolder->find("cannot write"), std::string::npos) << *missingFolder;

    auto folder = audio::SaveWavFile(dir.path(), bytes);
    ASSERT_TRUE(folder.has_value());

    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "chord.wav");
    }
    EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace tavlo::test
