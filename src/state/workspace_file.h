// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavlo {

struct Tavlo;

// Direction 1 restores the working state from "Tavlo.ini" in the program
// folder, any other value saves it (54 lines). On failure shows message 5
// (which cannot be silenced then) and returns false: the caller ends the program.
bool WorkspaceFile(Tavlo& tavlo, int direction);

}  // namespace tavlo
