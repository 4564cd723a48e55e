// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "theory/note_text.h"

namespace tavlo {

inline constexpr int kMaxChords = 101;
inline constexpr int kMaxModes = 26;
inline constexpr int kChordSlots = 6;  // interval positions 0..5

// A chord type in the library; the same record also carries the chord
// template, the selected chord and the recognition results, where Semitones
// holds the pitch class of each chord note instead.
struct ChordRecord {
    int Root = 0;
    int ChordIndex = 0;
    std::string Name;
    std::string Description;
    std::array<std::string, 7> Intervals{};
    std::array<int, 7> Semitones{};
    std::array<NoteText, 7> NoteNames{};
    int IntervalCount = 0;
    std::array<bool, 13> PitchClasses{};

    bool operator==(const ChordRecord&) const = default;
};

struct Mode {
    std::string Tag;
    std::string Name;
    std::array<std::string, 13> Intervals{};
    std::array<int, 13> Semitones{};

    bool operator==(const Mode&) const = default;
};

// Each chord type's pitch classes as a 12-bit mask (bit x: x semitones above
// the root) and its interval count, side by side, with what spelling its tones
// need. The scan tests nearly every type of the library on each click; reading
// these few bytes instead of the whole records is most of its speed. Derived
// from Chords by RefreshChordMasks, which whatever changes a type in place
// calls.
struct ChordMasks {
    std::array<std::uint16_t, kMaxChords> Mask{};
    std::array<std::uint8_t, kMaxChords> Size{};
    // First[n]: the first type of n intervals or more, Count when there is
    // none. The library is sorted by size: its types of n intervals are those
    // from First[n] up to First[n + 1].
    std::array<int, kChordSlots + 2> First{};
    // Each slot's interval as its row in the note table (SimpleIntervalIndex),
    // so naming the selected chord's tones reads no interval text.
    std::array<std::array<std::int8_t, kChordSlots>, kMaxChords> Spelling{};
    int Count = -1;  // types covered; -1 before the first refresh

    bool operator==(const ChordMasks&) const = default;
};

struct ChordLibrary {
    std::array<ChordRecord, kMaxChords> Chords{};
    int ChordCount = 0;
    ChordMasks Masks;
    std::array<Mode, kMaxModes> Modes{};
    int ModeCount = 0;

    bool operator==(const ChordLibrary&) const = default;
};

}  // namespace tavlo
