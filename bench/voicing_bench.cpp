// SPDX-License-Identifier: GPL-3.0-or-later
// How long the voicing finder takes to list and rank every grip of a chord
// on a 6-string, 17-fret guitar in standard tuning: the six-note chord of the
// delivered library with the most grips (over all twelve roots), and a
// common triad for comparison.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/voicing_chord.h"
#include "analysis/voicing_finder.h"
#include "library/chord_sort.h"
#include "library/chords_text.h"

namespace {

const tavlo::VoicingNeck kGuitar = {{4, 9, 14, 19, 23, 28}, 17, 0};  // E A D G B E
constexpr int kSixNotes = 6;

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The delivered chord types, read from beside the executable.
const tavlo::ChordLibrary* DeliveredChords() {
    static tavlo::ChordLibrary library;
    static const bool loaded = [] {
        std::ifstream file(ExecutableFolder() / "Chords.dat", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (!file || tavlo::ParseChordsText(text.str(), library)) return false;
        tavlo::SortChords(library);
        return true;
    }();
    return loaded ? &library : nullptr;
}

struct WorstChord {
    tavlo::VoicingChord chord;
    std::string name;
    std::size_t grips = 0;
};

// Every six-note type on every root; the one with the most grips at the
// widest span is the most work, since the search and the ranking grow with
// the grips found.
WorstChord FindWorstSixNoteChord(const tavlo::ChordLibrary& library) {
    static const char* kRoots[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    WorstChord worst;
    for (int i = 0; i < library.ChordCount; ++i) {
        const tavlo::ChordRecord& type = library.Chords[static_cast<std::size_t>(i)];
        if (type.IntervalCount != kSixNotes) continue;
        for (const char* root : kRoots) {
            const std::string name = root + type.Name;
            const tavlo::VoicingChordReading reading = tavlo::ReadChordName(name, library);
            if (!reading.error.empty()) continue;
            const std::size_t grips =
                tavlo::FindVoicings(kGuitar, reading.chord, tavlo::kMaxVoicingSpan).size();
            if (grips > worst.grips) worst = {reading.chord, name, grips};
        }
    }
    return worst;
}

void RunFinder(benchmark::State& state, const tavlo::VoicingChord& chord, const std::string& name,
               int span) {
    std::size_t grips = 0;
    for (auto _ : state) {
        std::vector<tavlo::Voicing> voicings = tavlo::FindVoicings(kGuitar, chord, span);
        grips = voicings.size();
        benchmark::DoNotOptimize(voicings.data());
    }
    state.SetLabel(name + ", span " + std::to_string(span) + ", " + std::to_string(grips) +
                   " grips");
}

void BM_WorstSixNoteChord(benchmark::State& state) {
    const tavlo::ChordLibrary* library = DeliveredChords();
    if (library == nullptr) {
        state.SkipWithError("Chords.dat not found beside the executable");
        return;
    }
    static const WorstChord worst = FindWorstSixNoteChord(*library);
    RunFinder(state, worst.chord, worst.name, static_cast<int>(state.range(0)));
}
// Every span the Voicings window offers.
BENCHMARK(BM_WorstSixNoteChord)
    ->DenseRange(tavlo::kMinVoicingSpan, tavlo::kMaxVoicingSpan)
    ->Unit(benchmark::kMicrosecond);

void BM_MajorTriad(benchmark::State& state) {
    const tavlo::ChordLibrary* library = DeliveredChords();
    if (library == nullptr) {
        state.SkipWithError("Chords.dat not found beside the executable");
        return;
    }
    RunFinder(state, tavlo::ReadChordName("C", *library).chord, "C", tavlo::kDefaultVoicingSpan);
}
BENCHMARK(BM_MajorTriad)->Unit(benchmark::kMicrosecond);

}  // namespace
