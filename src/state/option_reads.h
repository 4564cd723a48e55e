// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one of Tavlo.opt's values into the program: a value that cannot be
// used gives the fallback and a line in the log, and never stops the start.

#include <string_view>

namespace tavlo {

struct Tavlo;

// Typed reads for the features: a missing key gives the fallback quietly, a
// bad or out-of-range value gives it with a log line.
bool ReadBoolOption(Tavlo& tavlo, std::string_view key, bool fallback);
int ReadIntOption(Tavlo& tavlo, std::string_view key, int low, int high, int fallback);

}  // namespace tavlo
