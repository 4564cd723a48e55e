// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which roots let a chord type hold the fingered notes, for all twelve roots
// at once.
//
// Seen from the bass, the fingered notes are a set B of intervals above it
// (the bass itself is 0). On the root o semitones above the bass, a played
// interval y above the bass is the interval y - o above the root, so the
// chord type T fits on that root when T holds y - o for every y in B, that
// is when -o lies in T - y = T rotated up by -y, for every y. The offsets
// that fit are therefore the negated intersection of one rotation of T per
// fingered pitch class, instead of one test per root.
// Worked case: C E G with C in the bass is B = {0, 4, 7}; the major type
// {0, 4, 7} rotated up by 0, 8 and 5 gives {0,4,7}, {8,0,3} and {5,9,0},
// which share only 0, so the major type fits on the bass alone.

#include <array>
#include <bit>
#include <cstddef>

#include "analysis/pitch_set.h"

namespace tavlo {

class RootFinder {
  public:
    // Exact: the type must hold nothing beyond the fingered notes. Bass only:
    // the bass is the one root tried.
    RootFinder(const FingeredNotes& notes, bool exact, bool bassOnly)
        : distinct_(notes.distinct), exact_(exact), bassOnly_(bassOnly) {
        aboveBass_ = RotateToRoot(notes.pitchClasses, notes.bass);
        if (bassOnly_) return;  // the bass alone needs no rotations
        for (unsigned rest = aboveBass_; rest != 0; rest &= rest - 1) {
            shifts_[static_cast<std::size_t>(count_++)] = std::countr_zero(rest);
        }
    }

    // With the bass as the one root: true when the type holds every fingered
    // interval above the bass.
    bool FitsOnBass(PitchMask type) const { return (aboveBass_ & ~type) == 0; }

    bool BassOnly() const { return bassOnly_; }

    // Bit o is set when the type fits on the root o semitones above the bass.
    PitchMask RootsAboveBass(PitchMask type) const {
        if (exact_ && CountPitchClasses(type) != distinct_) return 0;
        if (bassOnly_) return (aboveBass_ & ~type) == 0 ? 1 : 0;
        // Rotating up by -y is a shift down by y of the type written twice
        // over 24 bits.
        // The bass itself (y = 0) leaves the type as it is.
        const unsigned twice = type | static_cast<unsigned>(type) << 12;
        unsigned negatedOffsets = type;
        for (int i = 1; i < count_; ++i) {
            negatedOffsets &= twice >> shifts_[static_cast<std::size_t>(i)];
        }
        unsigned offsets = negatedOffsets & 1u;  // -0 = 0; the others mirror
        for (unsigned rest = negatedOffsets & ~1u; rest != 0; rest &= rest - 1) {
            offsets |= 1u << (12 - std::countr_zero(rest));
        }
        return static_cast<PitchMask>(offsets);
    }

  private:
    static int CountPitchClasses(PitchMask set) {
        constexpr std::array<int, 16> kBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        return kBits[set & 15u] + kBits[set >> 4 & 15u] + kBits[set >> 8 & 15u];
    }

    PitchMask aboveBass_ = 0;
    int distinct_;
    bool exact_;
    bool bassOnly_;
    std::array<int, 12> shifts_{};
    int count_ = 0;
};

}  // namespace tavlo
