// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the workspace file, apart from reading and writing the file.

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

struct Tavlo;

// Reads the 54 lines' values straight into the settings they belong to.
// Returns what is wrong with the text, naming its line, or nothing; a refused
// text leaves every setting as it was.
std::optional<std::string> ParseWorkspaceText(std::string_view text, Tavlo& tavlo);

// The 54 lines of the workspace file for the present settings.
std::string FormatWorkspaceText(const Tavlo& tavlo);

}  // namespace tavlo
