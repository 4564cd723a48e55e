// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small changes to a song's text that keep every other line as it was.

#include <string>
#include <string_view>
#include <vector>

#include "song/song_text.h"

namespace tavlo {

// The song with these lines after the directives that open the file (at
// its top when none does), in the file's own line ends.
Song WithHeaderLines(const Song& song, const std::vector<std::string>& texts);

// The first directive of this full name gets the value; a song without one
// gets "{name: value}" among the opening directives.
Song WithDirective(const Song& song, std::string_view name, const std::string& value);

}  // namespace tavlo
