// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stored chord: the chord with its chord type, the frets, the player's
// description, and the instrument and tuning it was fingered on.

#include <array>
#include <string>

namespace tavlo {

inline constexpr int kChordFileSlots = 6;  // intervals, frets and notes 0..5 are stored

struct ChordFileRecord {
    std::string Header;
    std::string Description;
    std::string ChordName;  // "..." when no chord was recognised
    std::string ChordTypeName;
    std::string ChordTypeDescription;
    std::array<std::string, 7> Intervals{};  // "-1" in every position when no chord was recognised
    std::string InstrumentName;
    int Capo = 0;
    int StringCount = 0;
    int FretCount = 0;
    std::string TuningName;
    std::array<int, 7> TuningNotes{};
    std::array<int, 7> Frets{};  // -1 = not played; a value equal to Capo is open

    bool operator==(const ChordFileRecord&) const = default;
};

// Every text empty, every number 0: what a file's missing sections leave.
inline void ClearChordFileRecord(ChordFileRecord& record) {
    record = ChordFileRecord{};
}

}  // namespace tavlo
