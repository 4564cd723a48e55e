// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing and reading the one chord file record.

#include <string>

#include "files/chord_file_name.h"

namespace tavlo {

struct Tavlo;

// Direction nonzero writes the chord file record to the file `path`, after
// the file-name check and, for a file that exists, the replace question.
// Direction 0 reads the file into the record. False when the file is not a
// chord file, the user declined, a name was refused, or on an error (which
// shows message 5 with the path).
bool ChordFile(Tavlo& tavlo, int direction, const std::string& path);

// The proposal for the chord shown now, for a file in `folder`.
std::string DetermineChordFileName(const Tavlo& tavlo, const std::string& folder);

}  // namespace tavlo
