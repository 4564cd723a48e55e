// SPDX-License-Identifier: GPL-3.0-or-later
// How long the library readers take over large texts that hold nothing:
// a megabyte of blank lines or of blanks, which a reader must walk token by
// token before it can refuse them.

#include <benchmark/benchmark.h>

#include <string>

#include "library/chord_record.h"
#include "library/chords_text.h"
#include "library/instrument.h"
#include "library/instruments_text.h"

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string BlankLines() {
    std::string text;
    text.reserve(kMegabyte);
    while (text.size() < kMegabyte) text += "\r\n";
    return text;
}

void ParseChordsBlankLines(benchmark::State& state) {
    const std::string text = BlankLines();
    tavlo::ChordLibrary library;
    for (auto _ : state) benchmark::DoNotOptimize(tavlo::ParseChordsText(text, library));
}
BENCHMARK(ParseChordsBlankLines)->Unit(benchmark::kMillisecond);

void ParseInstrumentsBlankLines(benchmark::State& state) {
    const std::string text = BlankLines();
    tavlo::InstrumentLibrary library;
    for (auto _ : state) benchmark::DoNotOptimize(tavlo::ParseInstrumentsText(text, library));
}
BENCHMARK(ParseInstrumentsBlankLines)->Unit(benchmark::kMillisecond);

void ParseChordsBlanks(benchmark::State& state) {
    const std::string text(kMegabyte, ' ');
    tavlo::ChordLibrary library;
    for (auto _ : state) benchmark::DoNotOptimize(tavlo::ParseChordsText(text, library));
}
BENCHMARK(ParseChordsBlanks)->Unit(benchmark::kMillisecond);

}  // namespace
