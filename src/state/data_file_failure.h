// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavlo {

struct Tavlo;

// What a failed read or write of one of the three data files shows: the
// normal mouse pointer again, then message 5 with "<file name>: <what went
// wrong>", even when message 5 was silenced, since the program ends after it.
// Returns false, the result the file operations hand their caller.
bool ReportDataFileFailure(Tavlo& tavlo, const std::string& fileName,
                           const std::string& description);

// The same for the folder of the data files, with the whole text.
bool ReportDataFolderFailure(Tavlo& tavlo, const std::string& text);

}  // namespace tavlo
