// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether an instrument table can be stored and read back by the next start.

#include <optional>
#include <string>

#include "library/instrument.h"

namespace tavlo {

// What in the first `count` instruments of `table` the instruments file would
// refuse or read back differently, as a message for the user; nothing when
// all of it survives a save and a restore.
std::optional<std::string> InstrumentTableFault(
    const std::array<Instrument, kMaxInstruments>& table, int count);

}  // namespace tavlo
