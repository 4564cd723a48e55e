#pragma once

#include <array>
#include <string>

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
    std::array<std::string, 7> NoteNames{};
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

struct ChordLibrary {
    std::array<ChordRecord, kMaxChords> Chords{};
    int ChordCount = 0;
    std::array<Mode, kMaxModes> Modes{};
    int ModeCount = 0;

    bool operator==(const ChordLibrary&) const = default;
};

}  // namespace tavlo
