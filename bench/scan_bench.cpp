// SPDX-License-Identifier: GPL-3.0-or-later
// How long one chord scan takes, in each match mode, over every guitar
// fingering in the first position that sounds a chord of three or more notes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "state/chord_scan.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/interfaces.h"
#include "state/messages.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace {

using Frets = std::array<int, 6>;

// Pitch classes of the open strings with C as 0, low string first; DistinctPitchClasses reads only
// the first six.
constexpr std::array<int, 7> kStandardGuitar = {4, 9, 2, 7, 11, 4, 0};  // E A D G B E
constexpr int kHighestBenchFret = 4;
constexpr int kChoicesPerString = kHighestBenchFret + 2;  // muted or frets 0..4

// Keeps what a failed load reports, so the benchmark can say why it skipped.
class RecordingPrompts : public tavlo::Prompts {
  public:
    // The error text of the last message dialog, which the skip message reports.
    std::string error;
    // Every question is answered Cancel, so a load never waits on anyone.
    tavlo::Answer Ask(const std::string&, tavlo::Buttons, tavlo::Icon,
                      const std::string&) override {
        return tavlo::Answer::Cancel;
    }
    bool ShowMessageDialog(const tavlo::MessageDialogContent& content) override {
        error = content.errorText;
        return false;
    }
};

// Each pitch class counts once whatever its octave: {-1, 3, 2, 0, 1, 0} sounds C, E, G, C and E,
// which makes 3.
int DistinctPitchClasses(const Frets& frets) {
    std::array<bool, 12> sounding{};
    int count = 0;
    for (std::size_t s = 0; s < frets.size(); ++s) {
        if (frets[s] < 0) continue;
        auto& seen = sounding[static_cast<std::size_t>((kStandardGuitar[s] + frets[s]) % 12)];
        count += seen ? 0 : 1;
        seen = true;
    }
    return count;
}

// Each code from 0 to 6^6 − 1 = 46655 is read as six base-6 digits, the first string in the lowest
// digit; digit d is fret d − 1, so 0 mutes the string. Only fingerings of three or more pitch
// classes are kept.
std::vector<Frets> ChordFingerings() {
    std::vector<Frets> fingerings;
    int combinations = 1;
    for (int s = 0; s < 6; ++s) combinations *= kChoicesPerString;
    for (int code = 0; code < combinations; ++code) {
        Frets frets{};
        for (int s = 0, rest = code; s < 6; ++s, rest /= kChoicesPerString) {
            frets[static_cast<std::size_t>(s)] = rest % kChoicesPerString - 1;
        }
        if (DistinctPitchClasses(frets) >= 3) fingerings.push_back(frets);
    }
    return fingerings;
}

// An unreadable link sets error instead of throwing and leaves an empty folder.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// prompts is declared before tavlo, so it is destroyed after the Tavlo that points at it.
struct ScanBench {
    RecordingPrompts prompts;
    std::unique_ptr<tavlo::Tavlo> tavlo = std::make_unique<tavlo::Tavlo>();
    bool loaded = false;

    // The program's start-up tables and the delivered chord library beside
    // the executable; no windows are open.
    ScanBench() {
        tavlo::Tavlo& t = *tavlo;
        t.prompts = &prompts;
        t.app.AppPath = ExecutableFolder();
        tavlo::CreateMessageTable(t);
        // Every message is let through, so what a failed load reports can reach ShowMessageDialog
        // and be kept.
        t.messages.MessageShowFlags.fill(true);
        tavlo::CreateNoteLookupTable(t);
        tavlo::CreateScaleLookupTable(t);
        tavlo::CreateIntervalLookupTable(t);
        tavlo::CreateIntervalTable(t);
        tavlo::CreateIntervalSortTable(t);
        // Only the chord library comes from a file; the one guitar is set up below by hand.
        loaded = tavlo::ChordsFile(t, 1);
        tavlo::Instrument& guitar = t.instruments.Instruments[0];
        guitar.Name = "Guitar";
        guitar.StringCount = 6;
        guitar.FretCount = 17;
        guitar.Tunings[0] = {"Standard", kStandardGuitar};
        guitar.TuningCount = 1;
        t.instruments.InstrumentCount = 1;
        tavlo::UpdateOpenStringPitches(t);
    }
};

// A function-local static, built on the first benchmark that runs and shared by all ten.
ScanBench& Bench() {
    static ScanBench bench;
    return bench;
}

// ListScanResults alone builds what a bare scan builds, the named results;
// ScanChord adds the selected chord's spellings and the strings' names, the
// same work in every mode.
template <void (*Scan)(tavlo::Tavlo&)>
void ScanInMode(benchmark::State& state, int matchMode) {
    ScanBench& bench = Bench();
    if (!bench.loaded) {
        state.SkipWithError(("Chords.dat not loaded: " + bench.prompts.error).c_str());
        return;
    }
    // Built once and shared by every mode, so each walks the same fingerings in the same order.
    static const std::vector<Frets> fingerings = ChordFingerings();
    tavlo::Tavlo& t = *bench.tavlo;
    t.scan.ScanMatchMode = matchMode;
    std::size_t next = 0;
    long long results = 0;
    for (auto _ : state) {
        const Frets& frets = fingerings[next];
        // Wraps to the first fingering after the last, so a long run repeats the set.
        next = next + 1 == fingerings.size() ? 0 : next + 1;
        // Writes the six frets over the start of the fingering the scan reads.
        std::copy(frets.begin(), frets.end(), t.fingering.Fret.begin());
        Scan(t);
        // Summed results, reported per iteration as results/scan.
        results += t.scan.ScanResultCount;
        benchmark::DoNotOptimize(t.scan.SelectedChord);
    }
    state.counters["fingerings"] = static_cast<double>(fingerings.size());
    state.counters["results/scan"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kAvgIterations);
}

// Registers at static initialization, before main; the index into kModeNames is the match mode, 0
// exact to 4 ranked, each for both scan functions.
const bool kRegistered = [] {
    constexpr std::array<const char*, 5> kModeNames = {"exact", "loose", "very-loose", "bass",
                                                       "ranked"};
    for (std::size_t mode = 0; mode < kModeNames.size(); ++mode) {
        benchmark::RegisterBenchmark((std::string("ScanChord/") + kModeNames[mode]).c_str(),
                                     ScanInMode<tavlo::ScanChord>, static_cast<int>(mode));
        benchmark::RegisterBenchmark((std::string("ListScanResults/") + kModeNames[mode]).c_str(),
                                     ScanInMode<tavlo::ListScanResults>, static_cast<int>(mode));
    }
    return true;
}();

}  // namespace
