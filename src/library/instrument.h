// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tavlo {

inline constexpr int kMaxInstruments = 26;
inline constexpr int kMaxTunings = 26;
inline constexpr int kMaxStrings = 6;
inline constexpr int kMaxFrets = 17;
inline constexpr int kMaxCapo = 12;     // the capo list offers frets 0..12
inline constexpr int kStoredDots = 20;  // dots 0..19 are kept in the file

struct Tuning {
    std::string Name;
    std::array<int, 7> Notes{};  // pitch class of each open string, 0 = lowest string
    // Octaves each string sounds above the rising rule (a re-entrant string:
    // the ukulele's high G). Kept in Tavlo.opt, never in Instrums.dat; see
    // library/octave_marks.h.
    std::array<int, kMaxStrings> Octaves{};
    // The octave the first string sounds in (4 for the ukulele's G4), kept
    // in Tavlo.opt too; see library/registers.h. Nothing: the rising rule's
    // own octave, the guitar's.
    std::optional<int> Register{};

    bool operator==(const Tuning&) const = default;
};

struct Instrument {
    std::string Name;
    int StringCount = 0;
    int FretCount = 0;
    std::array<Tuning, kMaxTunings> Tunings{};
    int TuningCount = 0;
    std::array<int, 21> Dots{};  // Dots[k] = 1 puts a marker on fret k + 1

    bool operator==(const Instrument&) const = default;
};

struct InstrumentLibrary {
    std::array<Instrument, kMaxInstruments> Instruments{};
    int InstrumentCount = 0;
    int CurrentInstrument = 0;
    int CurrentTuning = 0;
    int CurrentCapo = 0;

    bool operator==(const InstrumentLibrary&) const = default;

    const Instrument& Current() const {
        return Instruments[static_cast<std::size_t>(CurrentInstrument)];
    }
    const Tuning& CurrentTuningRecord() const {
        return Current().Tunings[static_cast<std::size_t>(CurrentTuning)];
    }
};

}  // namespace tavlo
