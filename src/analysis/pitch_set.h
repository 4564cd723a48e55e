// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets of pitch classes as 12-bit masks: bit x stands for pitch class x (or,
// seen from a root, for the interval of x semitones above it).

#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/fingering.h"
#include "analysis/string_notes.h"

namespace tavlo {

using PitchMask = std::uint16_t;

inline constexpr PitchMask kAllPitchClasses = 0xFFF;

inline PitchMask PitchBit(int pitchClass) {
    return static_cast<PitchMask>(1u << pitchClass);
}

// The same set seen from a root: bit x set when pitch class root + x is in it.
// Worked case: C E G (bits 0, 4, 7) seen from E gives 0 (E), 3 (G) and 8 (C).
inline PitchMask RotateToRoot(PitchMask set, int root) {
    unsigned wide = set;
    auto r = static_cast<unsigned>(root);
    return static_cast<PitchMask>(((wide >> r) | (wide << (12u - r))) & kAllPitchClasses);
}

// What the played strings sound, in the scan's terms.
struct FingeredNotes {
    PitchMask pitchClasses = 0;
    int bass = 0;      // pitch class of the lowest-numbered played string, 0 if none;
                       // with octave marks, of the lowest sounding one
    int distinct = 0;  // number of different pitch classes
    // On a re-entrant tuning (strings out of pitch order) the lowest pitch
    // names the bass but is not heard as one: the ukulele's 2000 is Am with
    // its C lowest, not a C6. The ranked mode charges no bass then.
    bool bassHeard = true;
    int firstString = 0;  // pitch class of the lowest-numbered played string
};

// A re-entrant tuning's bass: the pitch class of the lowest sounding played
// string (the first of equal ones). The ukulele's 0003 sounds G4 C4 E4 C5, so
// its bass is C, not the G of string 0. Nothing when no string is played.
inline std::optional<int> LowestSoundingPitchClass(const Fingering& fingering, int stringCount) {
    std::optional<int> lowestPitch;
    for (int s = 0; s < stringCount; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const int fret = fingering.Fret[slot];
        if (fret < 0) continue;
        const int pitch = fingering.OpenPitch[slot] + fret;
        if (!lowestPitch || pitch < *lowestPitch) lowestPitch = pitch;
    }
    if (!lowestPitch) return std::nullopt;
    return Modulo12(*lowestPitch);
}

// A tuning with octave marks has strings out of pitch order: its bass is the
// lowest sounding string, not the first played one.
inline FingeredNotes ReadFingeredNotes(const Fingering& fingering, const CurrentStrings& strings,
                                       bool octaveMarks) {
    FingeredNotes notes;
    bool bassFound = false;
    for (int s = 0; s < strings.count; ++s) {
        int fret = fingering.Fret[static_cast<std::size_t>(s)];
        if (fret < 0) continue;
        int pitchClass = strings.PitchClass(s, fret);
        // The bass is the first played string, not the lowest pitch: a high
        // fret on string 0 is the bass even where string 1 sounds lower.
        if (!bassFound) {
            notes.bass = notes.firstString = pitchClass;
            bassFound = true;
        }
        if ((notes.pitchClasses & PitchBit(pitchClass)) == 0) ++notes.distinct;
        notes.pitchClasses |= PitchBit(pitchClass);
    }
    if (octaveMarks) {
        notes.bass = LowestSoundingPitchClass(fingering, strings.count).value_or(notes.bass);
        for (int s = 1; s < strings.count; ++s) {
            const auto slot = static_cast<std::size_t>(s);
            if (fingering.OpenPitch[slot] < fingering.OpenPitch[slot - 1]) notes.bassHeard = false;
        }
    }
    return notes;
}

}  // namespace tavlo
