// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound from the built-in synthesizer, rendered into memory the way
// `tavlo-name --wav` does it, so no sound card is needed.

#include <gtest/gtest.h>

#include "audio/offline_synth.h"
#include "audio/sound_font.h"
#include "audio/synth_midi_out.h"
#include "spectrum.h"
#include "state/instruments_file.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

using audio::kSampleRate;

constexpr int kA440 = 69 - 36;  // the semitone number that sounds key 69

std::filesystem::path SoundFont() {
    auto found = audio::FindSoundFont(audio::SoundFontCandidates({}));
    return found.value_or("");
}

// A Tavlo whose MIDI output and clock are the offline synthesizer.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(SoundFont().empty())
            << "no General MIDI SoundFont installed (scripts/deps.sh installs one)";
        f.tavlo.midiOut = &synth;
        f.tavlo.clock = &synth;
        f.tavlo.midi.MidiSoundStringFlag = true;
        f.tavlo.midi.MidiSoundChordFlag = true;
        OpenMidiOutput(f.tavlo);
        ASSERT_TRUE(f.tavlo.midi.MidiEnabled) << synth.Problem();
    }

    std::vector<double> Seconds(double from, double length) const {
        return MonoOf(synth.Samples(), static_cast<std::size_t>(from * kSampleRate),
                      static_cast<std::size_t>(length * kSampleRate));
    }

    TavloFixture f;
    audio::OfflineSynth synth{SoundFont()};
};

TEST_F(RenderTest, KeySixtyNineSoundsAtFourHundredForty) {
    for (int patch : {0, 24, 73}) {  // piano, nylon guitar, flute
        f.tavlo.midi.PatchIndex = patch;
        SendProgramChange(f.tavlo);
        const double start = static_cast<double>(synth.Frames()) / kSampleRate;
        SoundStringNote(f.tavlo, kSoundPress, kA440);
        synth.WaitMs(1000);
        SoundStringNote(f.tavlo, kSoundRelease, kA440);
        synth.RenderUntilSilent(8000);

        const std::vector<double> held = Seconds(start + 0.1, 0.5);
        EXPECT_GT(Rms(held), 0.002) << "patch " << patch << " is silent";
        const double coarse = StrongestFrequency(held, kSampleRate, 100, 2000, 5);
        const double fine = StrongestFrequency(held, kSampleRate, coarse - 5, coarse + 5, 0.25);
        EXPECT_NEAR(fine, 440.0, 3.0) << "patch " << patch;
    }
}

TEST_F(RenderTest, AfterTheReleaseTheSoundDiesAway) {
    SoundStringNote(f.tavlo, kSoundPress, kA440);
    synth.WaitMs(500);
    SoundStringNote(f.tavlo, kSoundRelease, kA440);
    const std::int64_t released = synth.Frames();
    synth.RenderUntilSilent(8000);
    const double tail = static_cast<double>(synth.Frames() - released) / kSampleRate;
    EXPECT_LT(tail, 8.0) << "still sounding 8 s after the release";
    const std::vector<double> end =
        Seconds(static_cast<double>(synth.Frames()) / kSampleRate - 0.05, 0.05);
    EXPECT_LT(Rms(end), 1e-4);
    EXPECT_GT(Rms(Seconds(0.1, 0.3)), 100 * Rms(end));
}

// The arpeggio's waits become audio: a chord of five strings at 200 ms
// lasts a second before its release, and each string enters on time.
TEST_F(RenderTest, TheArpeggioIsRenderedWithItsWaits) {
    f.tavlo.instruments.InstrumentCount = 1;
    f.tavlo.instruments.Instruments[0].StringCount = 6;
    f.tavlo.fingering.OpenPitch = {4, 9, 14, 19, 23, 28, 0};
    f.tavlo.fingering.Fret = {-1, 3, 2, 0, 1, 0, -1};  // C major
    f.tavlo.midi.ArpeggioValue = 200;

    SoundFingeredChord(f.tavlo, kSoundPress);
    EXPECT_EQ(synth.MonotonicMs(), 1000);
    EXPECT_EQ(synth.Frames(), kSampleRate);
    // Before the second string enters only C (key 48, 130.8 Hz) sounds; after
    // the last one the top E (key 64, 329.6 Hz) is there too.
    const std::vector<double> first = Seconds(0.05, 0.14);
    const std::vector<double> last = Seconds(0.85, 0.14);
    EXPECT_LT(PowerAt(first, 329.6, kSampleRate), PowerAt(last, 329.6, kSampleRate) / 20);
    SoundFingeredChord(f.tavlo, kSoundRelease);
    EXPECT_EQ(synth.Frames(), kSampleRate);  // the release does not wait
}

struct RegisterCase {
    const char* instrument;
    std::array<int, 7> notes;  // pitch classes, lowest string first
    std::array<int, 6> marks;
    int registerOctave;
    int strings;
    int soundingString;  // the one string played open
    int patch;
    double hz;  // its real fundamental
};

// The register moves the sound: a ukulele's A string sounds A4 and a bass's E
// string E1, where the rising rule alone would give A3 and E2.
TEST_F(RenderTest, EachInstrumentSoundsInItsRegister) {
    const RegisterCase cases[] = {
        {"Ukulele", {7, 0, 4, 9}, {1, 0, 0, 0}, 4, 4, 3, 24, 440.0},
        {"Ukulele", {7, 0, 4, 9}, {1, 0, 0, 0}, 4, 4, 0, 24, 392.0},
        {"Bass", {4, 9, 2, 7}, {}, 1, 4, 0, 33, 41.2},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " " + std::to_string(c.hz));
        InstrumentLibrary& library = f.tavlo.instruments;
        library.InstrumentCount = 1;
        library.Instruments[0].StringCount = c.strings;
        library.Instruments[0].TuningCount = 1;
        Tuning& tuning = library.Instruments[0].Tunings[0];
        tuning.Notes = c.notes;
        tuning.Octaves = c.marks;
        tuning.Register = c.registerOctave;
        UpdateOpenStringPitches(f.tavlo);
        f.tavlo.fingering.Fret.fill(-1);
        f.tavlo.fingering.Fret[static_cast<std::size_t>(c.soundingString)] = 0;
        f.tavlo.midi.PatchIndex = c.patch;
        SendProgramChange(f.tavlo);

        const double start = static_cast<double>(synth.Frames()) / kSampleRate;
        SoundFingeredChord(f.tavlo, kSoundPress);
        synth.WaitMs(1500);
        SoundFingeredChord(f.tavlo, kSoundRelease);
        synth.RenderUntilSilent(8000);
        const std::vector<double> held = Seconds(start + 0.2, 1.0);
        // The fundamental is there beside its octave (a note an octave up
        // has nothing at it), and nothing sounds an octave or a fifth below.
        const double fundamental = PowerAt(held, c.hz, kSampleRate);
        EXPECT_GT(fundamental, 0.01 * PowerAt(held, 2 * c.hz, kSampleRate));
        EXPECT_GT(fundamental, 20 * PowerAt(held, c.hz / 2, kSampleRate));
        EXPECT_GT(fundamental, 20 * PowerAt(held, c.hz * 0.75, kSampleRate));
        const double fine = StrongestFrequency(held, kSampleRate, c.hz * 0.97, c.hz * 1.03, 0.25);
        EXPECT_NEAR(fine, c.hz, c.hz * 0.01);
    }
}

TEST(SoundFontTest, WithoutASoundFontNeitherSynthesizerOpens) {
    audio::OfflineSynth offline("/nonexistent/None.sf2");
    EXPECT_FALSE(offline.Open());
    EXPECT_NE(offline.Problem().find("SoundFont"), std::string::npos) << offline.Problem();

    audio::SynthMidiOut live({"/nonexistent/None.sf2"});
    EXPECT_FALSE(live.Open());
    EXPECT_NE(live.Problem().find("SoundFont"), std::string::npos) << live.Problem();
    live.Send(0x7F4591);  // goes nowhere, harmlessly
    live.Close();
}

TEST(SoundFontTest, TheProgramFoldersOwnSoundFontComesFirst) {
    TempAppDir dir;
    auto candidates = audio::SoundFontCandidates(dir.path());
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), dir.file("Tavlo.sf2"));
    EXPECT_EQ(audio::FindSoundFont({dir.file("Tavlo.sf2")}), std::nullopt);
    dir.Write("Tavlo.sf2", "RIFF");
    EXPECT_EQ(audio::FindSoundFont({dir.file("missing.sf2"), dir.file("Tavlo.sf2")}),
              dir.file("Tavlo.sf2"));
    // A folder of that name is no SoundFont.
    EXPECT_EQ(audio::FindSoundFont({dir.path()}), std::nullopt);
}

}  // namespace
}  // namespace tavlo::test
