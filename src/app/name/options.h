// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of tavlo-name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::name {

// Charts are drawn with the windows' painter, so --chart exists only in a
// build with Qt.
#ifdef TAVLO_NAME_CHARTS
inline constexpr bool kChartsBuilt = true;
#else
inline constexpr bool kChartsBuilt = false;
#endif

struct NamerOptions {
    std::filesystem::path dataDir;  // empty: the folder Tavlo uses
    std::optional<std::string> instrument;
    std::optional<std::string> tuning;
    std::optional<std::string> notes;
    int capo = 0;
    int matchMode = 0;  // as ScanMatchMode: exact, loose, very loose, bass as root
    bool modeGiven = false;
    bool hideBass = false;
    bool sharps = false;
    bool json = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    std::string frets;  // the positional arguments, joined by blanks

    // --voicings: list the grips of a chord instead of naming a grip.
    std::optional<std::string> voicings;
    std::optional<std::string> bass;
    std::optional<int> span;   // frets the hand spans; the finder's default when not given
    std::optional<int> limit;  // every grip when not given
    // --wav: the fingering rendered through the built-in synthesizer.
    std::optional<std::filesystem::path> wav;
    std::optional<int> patch;     // else the workspace's
    std::optional<int> arpeggio;  // milliseconds; else the workspace's
    std::optional<int> holdMs;    // from the press to the release; else 2 s
    // --cff: the positional arguments are chord files, named one by one.
    bool cff = false;
    bool capoGiven = false;
    std::vector<std::string> files;  // the positional arguments as given
    // --listen: the positional arguments are recordings of a strum, each named.
    bool listen = false;
    // --chart: a chart of each positional argument (frets or a chord name) into one file.
    std::optional<std::filesystem::path> chart;
    // --left-handed or --right-handed; else Tavlo.opt's "LeftHanded".
    std::optional<bool> leftHanded;
    // --midi: the positional arguments are MIDI files, their chords named over time.
    bool midi = false;
    std::optional<int> landingMs;  // how long keys hold before they count as a chord
    // --song: the positional arguments are ChordPro songs.
    bool song = false;
    bool capoAuto = false;  // --capo auto: the capo whose grips come easiest
    std::optional<int> transpose;
    std::optional<std::filesystem::path> pdf;  // --song --pdf: the songbook page
    std::optional<int> scale;                  // a PNG's size, times the screen's
};

struct ParsedArguments {
    NamerOptions options;
    std::string error;  // not empty: the command line was refused
};

ParsedArguments ParseArguments(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace tavlo::name
