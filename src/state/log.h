// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tavlo {

struct Tavlo;

// Decides once per run whether to log: true when a file named "Tavlo.Log" in
// any letter case exists in the program folder; that file is then emptied.
void StartLog(Tavlo& tavlo);

// Appends "h:m:s text" and a line end to the log file found at start-up.
// Does nothing while logging is off. Opens and closes the file per line.
void WriteLog(Tavlo& tavlo, std::string_view text);

}  // namespace tavlo
