#pragma once
// Writing and reading the one chord file record.

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

struct Tavlo;
struct ChordFileRecord;

// Direction nonzero writes the chord file record to the file `path`, after
// the file-name check and, for a file that exists, the replace question.
// Direction 0 reads the file into the record. False when the file is not a
// chord file, the user declined, a name was refused, or on an error (which
// shows message 5 with the path).
bool ChordFile(Tavlo& tavlo, int direction, const std::string& path);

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
