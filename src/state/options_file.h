// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tavlo.opt" beside the workspace file. It never stops the program: a
// missing file means every default, an unreadable one is logged and skipped.

namespace tavlo {

struct Tavlo;

// Replaces the options in the state with the file's lines.
void ReadOptionsFile(Tavlo& tavlo);

// Writes the options in the state. A failure is logged and reported to the
// user with a warning, and returns false; the workspace itself is unaffected.
bool SaveOptionsFile(Tavlo& tavlo);

}  // namespace tavlo
