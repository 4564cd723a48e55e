// SPDX-License-Identifier: GPL-3.0-or-later
// tavlo-name: names the chord that a fingering sounds, from the command line.

#include <iostream>
#include <string>
#include <vector>

#include "app/name/listen_run.h"
#include "app/name/midi_run.h"
#include "app/name/namer.h"
#include "app/name/options.h"
#include "app/name/run.h"
#include "app/name/song_run.h"
#include "app/name/voicing_run.h"
#ifdef TAVLO_NAME_CHARTS
#include "app/name/chart/chart_run.h"
#endif
#include "base/version.h"
#include "state/tavlo.h"

using namespace tavlo::name;

int main(int argc, char** argv) {
    // Unsyncing speeds up the streams, but output written through C stdio is then no longer
    // ordered with std::cout.
    std::ios::sync_with_stdio(false);
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    const NamerOptions& options = parsed.options;
    // A parse error is reported before help or version are looked at, so a bad argument list never
    // prints usage on stdout.
    if (!parsed.error.empty()) {
        std::cerr << "tavlo-name: " << parsed.error << "\nTry 'tavlo-name --help'.\n";
        return kExitBadInput;
    }
    if (options.help) {
        std::cout << UsageText();
#ifdef TAVLO_NAME_CHARTS
        std::cout << ChartUsageText();
#endif
        return kExitOk;
    }
    if (options.version) {
        std::cout << "tavlo-name " << tavlo::kVersion << '\n';
        return kExitOk;
    }

    Namer namer(options);
    const std::filesystem::path programFolder = ProgramFolder(argv[0]);
    std::filesystem::path dataFolder = options.dataDir;
    // PrepareDataFolder is called with the program's folder only when no data folder was given.
    // Any problem it reports skips loading the data files.
    std::string problem =
        dataFolder.empty() ? PrepareDataFolder(programFolder, dataFolder) : std::string();
    if (problem.empty()) problem = namer.Load(dataFolder);
    // Failing to load the data files ends the run before any mode runs, with the same exit code as
    // bad arguments.
    if (!problem.empty()) {
        std::cerr << "tavlo-name: " << problem << '\n';
        return kExitBadInput;
    }
    // The modes are tried in this fixed order, so when several flags are given only the first one
    // here runs. With no mode flag, RunSingle names one fingering.
    if (options.cff) return RunChordFiles(namer, options, std::cout);
    if (options.midi) return RunMidiFiles(namer, options, std::cout);
    if (options.listen) return RunListen(namer, options, std::cout);
#ifdef TAVLO_NAME_CHARTS
    // A song with a PDF is caught before the plain song output below.
    if (options.song && options.pdf)
        return RunSongPdf(namer, options, argv[0], std::cout, std::cerr);
#endif
    if (options.song) return RunSongs(namer.State(), options, std::cout, std::cerr);
#ifdef TAVLO_NAME_CHARTS
    if (options.chart) return RunChart(namer, options, argv[0], std::cout, std::cerr);
#endif
    if (options.voicings) return RunVoicings(namer.State(), options, std::cout, std::cerr);
    // Batch mode reads its fingerings from standard input rather than from the options.
    if (options.batch) return RunBatch(namer, std::cin, std::cout);
    if (options.wav) return RunWav(namer, options, programFolder, std::cout, std::cerr);
    return RunSingle(namer, options, std::cout, std::cerr);
}
