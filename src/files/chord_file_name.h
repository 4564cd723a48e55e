// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file name the Chord Archiver proposes for the chord on show.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

struct ChordFileRecord;

// "<chord name>.cff", with every character that no file name may hold
// replaced by "_"; "noname.cff" when no chord was recognised ("..."). While
// `taken` says a candidate exists, "(1)", "(2)", ... are tried before ".cff".
std::string ProposeChordFileName(std::string_view chordName,
                                 const std::function<bool(const std::string&)>& taken);

// The folder and a name typed into the archiver, as one path.
std::string ChordFilePath(const std::string& folder, const std::string& name);

// The part of a path after its last separator, "/" or "\".
std::string_view ChordFileName(std::string_view path);

// A name that holds any of \ / : * ? < > |, which no file name may hold.
bool IsRefusedFileName(std::string_view name);
inline constexpr const char* kRefusedFileNameText =
    "A file name cannot contain any of the following characters: \\/:*?<>|";

// A text of the record that cannot be stored as it would read back: an
// instrument or tuning name beginning with "[" reads as a section header of
// the instruments file, and a line beginning "[...]" ends a chord file's
// section. Returns the explanation, or nothing.
std::optional<std::string> UnstorableRecordText(const ChordFileRecord& record);

}  // namespace tavlo
