// SPDX-License-Identifier: GPL-3.0-or-later
// How long naming a recorded strum takes: a two-second WAV file, rendered
// once through the built-in synthesizer, read, heard, given its grip and
// named, as tavlo-name --listen does for each file.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/voicing_finder.h"
#include "app/name/namer.h"
#include "app/name/run.h"
#include "audio/offline_synth.h"
#include "audio/sound_font.h"
#include "audio/wav_file.h"
#include "listen/recording.h"
#include "state/chord_listen.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

namespace {

using namespace tavlo;

// General MIDI program 25, counting from zero: the steel-string acoustic guitar.
constexpr int kSteelGuitar = 25;

// The strum of `frets`, two seconds of 44.1 kHz stereo as a WAV file's bytes.
std::string RenderStrum(Tavlo& tavlo, audio::OfflineSynth& synth, name::Namer& namer,
                        const char* frets) {
    // The naming's result is dropped; the call leaves the grip `frets` in the namer's shared
    // state, which the sounding below reads.
    namer.Name(frets);
    tavlo.midi.PatchIndex = kSteelGuitar;
    tavlo.midi.ArpeggioValue = 25;
    tavlo.midi.MidiSoundChordFlag = true;
    // The synthesizer serves as both output and clock, so waiting renders sound instead of
    // sleeping.
    tavlo.midiOut = &synth;
    tavlo.clock = &synth;
    OpenMidiOutput(tavlo);
    SoundFingeredChord(tavlo, kSoundPress);
    // Holds until the synthesizer's clock reads 2000 ms, so the strum's own spread counts inside
    // the two seconds: a press that took 150 ms leaves 1850 ms to wait.
    synth.WaitMs(2000 - static_cast<int>(synth.MonotonicMs()));
    SoundFingeredChord(tavlo, kSoundRelease);
    CloseMidiOutput(tavlo);
    // Detached so that later work on the state does not reach this synthesizer.
    tavlo.midiOut = nullptr;
    tavlo.clock = nullptr;
    return audio::WavFileBytes(synth.Samples(), audio::kRenderChannels, audio::kSampleRate);
}

void BM_NameTwoSecondStrum(benchmark::State& state) {
    name::NamerOptions options;
    options.instrument = "Guitar";
    options.matchMode = 4;
    name::Namer namer(options);
    const auto folder = name::ProgramFolder("/proc/self/exe");
    if (const std::string problem = namer.Load(folder); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const auto soundFont = audio::FindSoundFont(audio::SoundFontCandidates(folder));
    if (!soundFont) {
        state.SkipWithError("no SoundFont");
        return;
    }
    audio::OfflineSynth synth(*soundFont);
    if (!synth.Open()) {
        state.SkipWithError(synth.Problem().c_str());
        return;
    }
    // Rendered once, outside the timed loop; each iteration times only reading the WAV bytes,
    // hearing the grip and naming it.
    const std::string bytes = RenderStrum(namer.State(), synth, namer, "x32010");
    namer.State().clock = nullptr;
    for (auto _ : state) {
        const listen::Recording recording = listen::ReadRecording(bytes);
        const HeardGrip heard = HearGrip(namer.State(), recording.samples, recording.sampleRate);
        // A strum with no grip heard stops the benchmark with an error instead of timing a partial
        // pass.
        if (!heard.grip) {
            state.SkipWithError("no chord heard");
            return;
        }
        benchmark::DoNotOptimize(namer.Name(VoicingFretsText(*heard.grip)));
    }
}
BENCHMARK(BM_NameTwoSecondStrum)->Unit(benchmark::kMillisecond);

}  // namespace
