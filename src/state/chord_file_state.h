// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the chord file record and the program's state: the record filled
// from the chord on show, and a record merged into the libraries and made
// the current fingering.

#include <optional>
#include <string>

namespace tavlo {

struct Tavlo;

// The record for the chord on show: the selected chord (or "..." when none),
// the description typed by the user, the current instrument, tuning, capo
// and frets.
void FillChordFileRecord(Tavlo& tavlo, const std::string& description);

// Merges the chord file record into the libraries, selects its instrument,
// tuning and capo and takes its frets. Sets ImportAddedItem when something
// was added. Returns why the record was refused, in which case nothing
// changed.
std::optional<std::string> ImportChordFileRecord(Tavlo& tavlo);

}  // namespace tavlo
