#pragma once
// Sets of pitch classes as 12-bit masks: bit x stands for pitch class x (or,
// seen from a root, for the interval of x semitones above it).

#include <cstddef>
#include <cstdint>

#include "analysis/current_strings.h"
#include "core/tavlo.h"

namespace tavlo {

using PitchMask = std::uint16_t;

inline constexpr PitchMask kAllPitchClasses = 0xFFF;

inline PitchMask PitchBit(int pitchClass) {
    return static_cast<PitchMask>(1u << pitchClass);
}

// The pitch classes a chord type holds above its root.
inline PitchMask ChordTypeMask(const ChordRecord& type) {
    unsigned mask = 0;
    for (unsigned x = 0; x < 12; ++x) mask |= static_cast<unsigned>(type.PitchClasses[x]) << x;
    return static_cast<PitchMask>(mask);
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
    int bass = 0;      // pitch class of the lowest-numbered played string, 0 if none
    int distinct = 0;  // number of different pitch classes
};

inline FingeredNotes ReadFingeredNotes(const Tavlo& tavlo) {
    FingeredNotes notes;
    bool bassFound = false;
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) {
        int fret = tavlo.fingering.Fret[static_cast<std::size_t>(s)];
        if (fret < 0) continue;
        int pitchClass = StringPitchClass(tavlo, s, fret);
        // The bass is the first played string, not the lowest pitch: a high
        // fret on string 0 is the bass even where string 1 sounds lower.
        if (!bassFound) {
            notes.bass = pitchClass;
            bassFound = true;
        }
        if ((notes.pitchClasses & PitchBit(pitchClass)) == 0) ++notes.distinct;
        notes.pitchClasses |= PitchBit(pitchClass);
    }
    return notes;
}

}  // namespace tavlo
