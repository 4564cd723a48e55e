// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that reads and writes the program's 8-bit text files:
// Windows-1252 on disk, UTF-8 in memory. Line ends are left to the callers,
// which write CR LF.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

inline constexpr std::uintmax_t kMaxTextFileBytes = 16u * 1024u * 1024u;

struct TextReadResult {
    bool ok = false;
    std::string text;   // UTF-8 when ok
    std::string error;  // the system's description of the failure when not ok
    bool tooLarge = false;
};

std::string Cp1252ToUtf8(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// Reads a whole file; files over kMaxTextFileBytes are refused.
TextReadResult ReadTextFile(const std::filesystem::path& path);

// The file's bytes as they are, without any conversion; a file over
// maxBytes is refused (tooLarge) without reading it all.
TextReadResult ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

// What a save does with a path that is a symbolic link: write the file the
// link points to, or replace the link itself with the new file.
enum class SaveLinks { Follow, Replace };

// Writes the whole file through a temporary file in the same folder that is
// renamed over the old one, so a failed save leaves the old file whole.
// Returns the error description, or nothing on success.
std::optional<std::string> SaveTextFile(const std::filesystem::path& path, std::string_view text,
                                        SaveLinks links = SaveLinks::Follow);

// The file that a save's temporary file (as SaveTextFile makes it) would
// have replaced; nothing for a path that is no save's temporary file.
std::optional<std::filesystem::path> SavedFileOfTemporary(const std::filesystem::path& path);
// As SaveTextFile, the bytes written as they are.
std::optional<std::string> SaveFileBytes(const std::filesystem::path& path,
                                         const std::string& bytes,
                                         SaveLinks links = SaveLinks::Follow);

// Appends text to a file, creating it when missing. Returns false on failure.
bool AppendTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace tavlo
