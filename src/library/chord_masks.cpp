// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/chord_masks.h"

#include <algorithm>
#include <cstddef>

#include "theory/chord_tone_names.h"

namespace tavlo {

// Bit x is set for PitchClasses[x] with x from 0 to 11; element 12 is not read. Classes {0, 4, 7}
// give 1 + 16 + 128 = 145.
std::uint16_t ChordTypeMask(const ChordRecord& type) {
    unsigned mask = 0;
    for (unsigned x = 0; x < 12; ++x) {
        if (type.PitchClasses[x]) mask |= 1u << x;
    }
    return static_cast<std::uint16_t>(mask);
}

void RefreshChordMasks(ChordLibrary& library) {
    ChordMasks& masks = library.Masks;
    // Count stays within 0 to kMaxChords whatever ChordCount holds.
    masks.Count = std::clamp(library.ChordCount, 0, kMaxChords);
    for (std::size_t c = 0; c < kMaxChords; ++c) {
        // Slots past Count get zero masks and -1 spellings, so records left there leave no trace
        // in the masks.
        const bool used = static_cast<int>(c) < masks.Count;
        const ChordRecord& type = library.Chords[c];
        masks.Mask[c] = used ? ChordTypeMask(type) : 0;
        masks.Size[c] =
            used ? static_cast<std::uint8_t>(std::clamp(type.IntervalCount, 0, 255)) : 0;
        for (std::size_t j = 0; j < kChordSlots; ++j) {
            masks.Spelling[c][j] =
                static_cast<std::int8_t>(used ? SimpleIntervalIndex(type.Intervals[j]) : -1);
        }
    }
    // The scan stops at the first type with at least n intervals, which relies on the sort by
    // size. Sizes 3, 3, 4, 4, 5 give First[4] = 2 and First[6] = 5, that is, Count.
    for (std::size_t n = 0; n < masks.First.size(); ++n) {
        int c = 0;
        while (c < masks.Count && masks.Size[static_cast<std::size_t>(c)] < n) ++c;
        masks.First[n] = c;
    }
}

const ChordMasks& CurrentChordMasks(ChordLibrary& library) {
    // Count starts at -1, so the first call always refreshes. After that only a change in count
    // triggers one.
    if (library.Masks.Count != std::clamp(library.ChordCount, 0, kMaxChords)) {
        RefreshChordMasks(library);
    }
    return library.Masks;
}

}  // namespace tavlo
