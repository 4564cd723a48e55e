// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlo's own time from a MIDI note message to the chord window's new name:
// the message read, the keys tracked, the grip found and the chord scanned,
// with a landing time of 0, so that every key from the third on shows a
// chord at once: an iteration names a chord three or four times over, and
// its time is above what one note to one name takes. The landing time comes
// on top of this, and the windows' painting after it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/midi_input.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"

namespace {

using Keys = std::vector<int>;

// Guitar voicings as keys; the last cannot be played (C2 is below the low E),
// so the voicing finder's first grip of its chord is shown instead.
const std::vector<Keys> kPlayable = {{40, 47, 52, 56, 59, 64}, {45, 52, 57, 61, 64},
                                     {50, 57, 62, 66},         {43, 47, 50, 55, 59, 67},
                                     {48, 52, 55, 60, 64},     {41, 48, 53, 57, 60, 65},
                                     {47, 54, 57, 62, 66}};
const std::vector<Keys> kUnplayable = {{36, 48, 52, 55, 58}, {38, 50, 54, 57, 60}};

struct MidiBench {
    std::unique_ptr<tavlo::Tavlo> tavlo = std::make_unique<tavlo::Tavlo>();
    tavlo::MidiInput input;
    bool loaded = false;

    // The delivered chord library and instruments beside the executable; the
    // first instrument (the guitar) in its first tuning; no windows open.
    MidiBench() {
        tavlo::Tavlo& t = *tavlo;
        std::error_code error;
        t.app.AppPath = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        tavlo::CreateMessageTable(t);
        tavlo::CreateNoteLookupTable(t);
        tavlo::CreateScaleLookupTable(t);
        tavlo::CreateIntervalLookupTable(t);
        tavlo::CreateIntervalTable(t);
        tavlo::CreateIntervalSortTable(t);
        loaded = tavlo::ChordsFile(t, 1) && tavlo::InstrumentsFile(t, 1);
        t.instruments.CurrentInstrument = 0;
        t.instruments.CurrentTuning = 0;
        tavlo::UpdateOpenStringPitches(t);
        input.landingMs = 0;
        input.landing = tavlo::ChordLanding(0);
    }
};

void Send(MidiBench& bench, int status, int key, std::int64_t ms) {
    const std::uint8_t message[3] = {static_cast<std::uint8_t>(status),
                                     static_cast<std::uint8_t>(key), 100};
    tavlo::OnMidiInputMessage(*bench.tavlo, bench.input, message, ms);
}

// One iteration: the keys of the chord before let go, then the keys of the
// next chord struck one by one; the last of them names it.
void ChordChange(benchmark::State& state, const std::vector<Keys>* chords, int matchMode) {
    static MidiBench bench;
    if (!bench.loaded) {
        state.SkipWithError("the delivered data files are not beside the benchmark");
        return;
    }
    tavlo::Tavlo& t = *bench.tavlo;
    t.scan.ScanMatchMode = matchMode;
    std::size_t next = 0;
    std::int64_t ms = 0;
    const Keys* before = nullptr;
    for (auto _ : state) {
        const Keys& keys = (*chords)[next];
        next = (next + 1) % chords->size();
        ms += 1000;
        if (before != nullptr) {
            for (int key : *before) Send(bench, 0x80, key, ms);
        }
        for (int key : keys) Send(bench, 0x90, key, ms);
        benchmark::DoNotOptimize(t.scan.SelectedScanResult);
        before = &keys;
    }
}

BENCHMARK_CAPTURE(ChordChange, playable_ranked, &kPlayable, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChordChange, playable_exact, &kPlayable, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChordChange, unplayable_ranked, &kUnplayable, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
