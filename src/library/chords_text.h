// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the chords file, apart from reading and writing the file.

#include <optional>
#include <string>
#include <string_view>

#include "library/chord_record.h"

namespace tavlo {

// Fills the chord types and modes of `library` anew from the text of a chords
// file and derives their semitones; the chord types keep the file's order.
// Returns what is wrong with the text, naming its line, or nothing; a refused
// text leaves `library` as it was.
std::optional<std::string> ParseChordsText(std::string_view text, ChordLibrary& library);

// The text of a chords file holding the chord types and modes in use.
std::string FormatChordsText(const ChordLibrary& library);

}  // namespace tavlo
