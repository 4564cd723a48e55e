// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tavlo-name --cff prints for each chord file.

#include <string>

#include "app/name/namer.h"

namespace tavlo::name {

// One line of JSON: the file as given, the stored record and the naming, or
// the file and an error.
std::string ChordFileJson(const std::string& file, const ChordFileNaming& naming);

// One line for people: "<file>: <status line>" or "<file>: error: <why>".
std::string ChordFileText(const std::string& file, const ChordFileNaming& naming);

}  // namespace tavlo::name
