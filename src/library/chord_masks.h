// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a library's ChordMasks in step with its chord types.

#include <cstdint>

#include "library/chord_record.h"

namespace tavlo {

// The 12-bit pitch-class set of one chord type.
std::uint16_t ChordTypeMask(const ChordRecord& type);

// Rebuilds library.Masks from the first ChordCount types.
void RefreshChordMasks(ChordLibrary& library);

// The masks of the library as it stands: refreshed first when the number of
// types changed since the last refresh (a type added or removed without one).
const ChordMasks& CurrentChordMasks(ChordLibrary& library);

}  // namespace tavlo
