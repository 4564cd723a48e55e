// SPDX-License-Identifier: GPL-3.0-or-later
// How long the grips of a whole song take to choose: a 300-chord song made
// of jazz progressions (about thirty distinct chords, as a standard has),
// read, its chords read and each distinct chord's grips found once, then the
// path through them. The path alone is timed apart.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "delivered_chords.h"
#include "song/song_grips.h"
#include "song/song_sheet.h"
#include "song/song_text.h"

namespace {

const tavlo::VoicingNeck kGuitar = {{4, 9, 14, 19, 23, 28}, 17, 0};  // E A D G B E
constexpr int kSongChords = 300;

// Rhythm changes, a minor blues and turnarounds, round and round.
std::string LongSong() {
    static const char* kChords[] = {
        "Bbmaj7", "G7",     "Cm7",    "F7",   "Dm7",   "G7",    "Cm7",    "F7",   "Fm7",
        "Bb7",    "Ebmaj7", "Ab7",    "D7",   "G7",    "C7",    "F7",     "Cm7",  "Fm7",
        "Abmaj7", "Dm7b5",  "G7(#9)", "Cm6",  "Fm6",   "Fmaj7", "D7(b9)", "Gm7",  "C7",
        "Am7",    "Abdim7", "Bb6",    "Ebm7", "Am7b5", "D7",    "Gm7",    "Bbm6",
    };
    std::string song = "{title: Three hundred chords}\n";
    for (int i = 0; i < kSongChords; ++i) {
        song += '[';
        song += kChords[static_cast<std::size_t>(i) % std::size(kChords)];
        song += (i % 8 == 7) ? "]la\n" : "]la ";
    }
    return song;
}

void BM_SongGrips300Chords(benchmark::State& state) {
    const tavlo::ChordLibrary* library = tavlo::bench::DeliveredChords();
    if (library == nullptr) {
        state.SkipWithError("Chords.dat not found beside the benchmark");
        return;
    }
    const std::string bytes = LongSong();
    for (auto _ : state) {
        const tavlo::SongReading reading = tavlo::ReadSong(bytes);
        const tavlo::SongSheet sheet = tavlo::MakeSongSheet(reading.song, *library, kGuitar, {});
        benchmark::DoNotOptimize(sheet.grips.cost);
    }
    state.counters["chords"] = kSongChords;
}
BENCHMARK(BM_SongGrips300Chords)->Unit(benchmark::kMillisecond);

void BM_SongGripPath300Chords(benchmark::State& state) {
    const tavlo::ChordLibrary* library = tavlo::bench::DeliveredChords();
    if (library == nullptr) {
        state.SkipWithError("Chords.dat not found beside the benchmark");
        return;
    }
    const tavlo::SongSheet sheet =
        tavlo::MakeSongSheet(tavlo::ReadSong(LongSong()).song, *library, kGuitar, {});
    std::vector<std::vector<tavlo::Voicing>> pages;
    for (const tavlo::SongChord& chord : sheet.chords) {
        std::vector<tavlo::Voicing> page = tavlo::FindVoicings(kGuitar, *chord.chord);
        page.resize(std::min<std::size_t>(page.size(), tavlo::kSongGripChoices));
        pages.push_back(std::move(page));
    }
    const std::vector<std::span<const tavlo::Voicing>> steps(pages.begin(), pages.end());
    for (auto _ : state) benchmark::DoNotOptimize(tavlo::ChooseGripPath(steps));
}
BENCHMARK(BM_SongGripPath300Chords)->Unit(benchmark::kMicrosecond);

}  // namespace
