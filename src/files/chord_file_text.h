// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a chord file, apart from reading and writing the file.

#include <string>
#include <string_view>

#include "files/chord_file_record.h"

namespace tavlo {

enum class ChordFileParse {
    Ok,            // the header was accepted and the rest read
    NotChordFile,  // the first line is not the header; the record is untouched
    Failed         // the rest could not be read; the record holds what was read before
};

struct ChordFileParseResult {
    ChordFileParse outcome = ChordFileParse::Ok;
    std::string error;  // "line 7: ...", when Failed
};

// Reads a chord file's text (UTF-8; line ends CR LF, LF or CR) into the
// record. Sections come in any order, may be missing or repeat; each line
// of a section overrides what an earlier one set.
ChordFileParseResult ParseChordFileText(std::string_view text, std::string_view header,
                                        ChordFileRecord& record);

// The fifteen lines of a chord file, each ending in CR LF. A TAB or line end
// inside a text, which would split it on reading, becomes a blank.
std::string FormatChordFileText(const ChordFileRecord& record);

}  // namespace tavlo
