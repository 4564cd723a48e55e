// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the instruments file, apart from reading and writing the file.

#include <optional>
#include <string>
#include <string_view>

#include "library/instrument.h"

namespace tavlo {

// Fills the instrument table and counts of `library` anew from the text of an
// instruments file; the current instrument, tuning and capo are left alone.
// Returns what is wrong with the text, naming its line, or nothing; a refused
// text leaves `library` as it was.
std::optional<std::string> ParseInstrumentsText(std::string_view text, InstrumentLibrary& library);

// The text of an instruments file holding the table in use.
std::string FormatInstrumentsText(const InstrumentLibrary& library);

}  // namespace tavlo
