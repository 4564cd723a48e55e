// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which names the two library files can hold. Both files are read token by
// token: a TAB or a line break ends a token, and a token that begins with
// "[" is a section header. A name that breaks either rule would come back
// from the next start as something else, or stop it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "library/instrument.h"

namespace tavlo {

// What keeps `name` from reading back as itself, as a message for the user,
// or nothing when it can be stored.
std::optional<std::string> StoredNameFault(std::string_view name);

// As StoredNameFault, and also refuses the two names whose tuning section
// header the instruments file reads as its own "[Instruments]" or "[End]".
std::optional<std::string> InstrumentNameFault(std::string_view name);

// How instrument `index` of `table` is listed: its name, and when another
// instrument carries the same name, also its frets (and its strings when
// those agree too), so that a chord file's longer or shorter "Guitar" can be
// told from one's own.
std::string InstrumentListName(std::span<const Instrument> table, std::size_t index);

// Letters compared without regard to case, as the files compare section names.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tavlo
