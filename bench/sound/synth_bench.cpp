// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer: the memory it holds once loaded with the
// SoundFont and a patch, and how fast it renders a strummed chord.
// The idle program's own resident size is measured on the running program
// (see the README); this shows the synthesizer's share of it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "audio/offline_synth.h"
#include "audio/sound_font.h"
#include "audio/synth_midi_out.h"
#include "sound/midi_message.h"

namespace {

using tavlo::PackShortMessage;

// Resident memory of this process in MB, from /proc (0 where there is none).
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

std::filesystem::path SoundFont() {
    return tavlo::audio::FindSoundFont(tavlo::audio::SoundFontCandidates({})).value_or("");
}

void PlayChord(tavlo::audio::OfflineSynth& synth) {
    synth.Send(PackShortMessage(0xC1, 25, 0));
    for (int key : {40, 45, 50, 55, 59, 64}) synth.Send(PackShortMessage(0x91, key, 127));
}

void BM_SynthesizerLoaded(benchmark::State& state) {
    const double before = ResidentMb();
    double loaded = before;
    for (auto _ : state) {
        tavlo::audio::OfflineSynth synth(SoundFont());
        if (!synth.Open()) {
            state.SkipWithError("no SoundFont");
            return;
        }
        PlayChord(synth);
        synth.WaitMs(100);
        loaded = ResidentMb();
        benchmark::DoNotOptimize(synth.Samples().data());
    }
    state.counters["resident_mb"] = loaded;
    state.counters["synth_mb"] = loaded - before;
}
BENCHMARK(BM_SynthesizerLoaded)->Unit(benchmark::kMillisecond)->Iterations(3);

// One second of a six-string chord; the real-time factor says how many
// seconds of sound one second of work renders.
void BM_RenderOneSecondOfChord(benchmark::State& state) {
    tavlo::audio::OfflineSynth synth(SoundFont());
    if (!synth.Open()) {
        state.SkipWithError("no SoundFont");
        return;
    }
    PlayChord(synth);
    for (auto _ : state) synth.WaitMs(1000);
    state.counters["realtime_factor"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneSecondOfChord)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The first note after a quiet spell: the synthesizer has closed its sound
// output to cost nothing, and the note-on must open it again before it plays.
// Timed is the hand-over, from the note-on to Send's return; the output's own
// buffer (three periods) comes on top of it before the note is heard. Needs a
// sound output (a PulseAudio null sink will do).
void BM_FirstNoteAfterQuiet(benchmark::State& state) {
    tavlo::audio::SynthMidiOut synth({SoundFont()});
    if (!synth.Open()) {
        state.SkipWithError(("no sound output: " + synth.Problem()).c_str());
        return;
    }
    for (auto _ : state) {
        while (!synth.Resting()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        synth.Send(PackShortMessage(0x91, 64, 127));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        synth.Send(PackShortMessage(0x91, 64, 0));
    }
    synth.Close();
}
BENCHMARK(BM_FirstNoteAfterQuiet)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
