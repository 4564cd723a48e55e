// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "song/song_lines.h"

namespace tavlo {

namespace {

// The UTF-8 byte order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `at`, or 0 when it is not one.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    // Lead bytes C0 and C1 would start overlong two-byte forms, and F5 and above lie beyond
    // Unicode. These, like a stray continuation byte 80..BF, leave length 0.
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // A sequence cut off by the end of the text is rejected rather than read past the end.
    if (length == 0 || at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms and the surrogates are not UTF-8.
    if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(at + 1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;
    // F4 followed by 90 or higher would encode a code point above U+10FFFF.
    if (lead == 0xF4 && byte(at + 1) > 0x8F) return 0;
    return length;
}

// Empty input and plain ASCII both count as UTF-8.
bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Each Latin-1 byte is its own code point, so bytes 80..FF become two UTF-8 bytes. For example, E9
// becomes C3 A9: 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F). The reserve allows for about one such byte
// in eight.
std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// Back to the bytes it came from; a character Latin-1 cannot hold becomes "?".
std::string Utf8ToLatin1(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // An invalid byte gets length 0, which is raised to 1, so the byte falls into the first
        // branch and is copied unchanged.
        const std::size_t length = std::max<std::size_t>(1, Utf8SequenceAt(text, at));
        const auto lead = static_cast<unsigned char>(text[at]);
        if (length == 1) {
            bytes += text[at];
        } else if (length == 2 && lead <= 0xC3) {
            bytes += static_cast<char>(((lead & 0x1F) << 6) |
                                       (static_cast<unsigned char>(text[at + 1]) & 0x3F));
        } else {
            bytes += '?';
        }
        at += length;
    }
    return bytes;
}

// Text has no NUL bytes and few control characters; a picture or a program
// has many.
bool LooksBinary(std::string_view bytes) {
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) return true;
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') ++controls;
    }
    // More than one control character per hundred bytes marks binary. In 2000 bytes, 21 controls
    // give 2100 > 2000 and count as binary, while 20 do not. Empty input counts as text.
    return controls * 100 > bytes.size();
}

std::string LimitError(std::string_view bytes) {
    // The size is checked first, so an oversized file is never scanned.
    if (bytes.size() > kMaxSongBytes) {
        return "The file is larger than 1 MB (" + std::to_string(bytes.size()) +
               " bytes); a song is a few kilobytes. Nothing was read.";
    }
    if (LooksBinary(bytes)) return "The file is not a text file. Nothing was read.";
    std::size_t lineStart = 0;
    int lineNumber = 1;
    // The loop runs to at == size so the last line is measured even without a final newline. A
    // line's length is counted in bytes and includes a carriage return before the newline.
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '\n') continue;
        if (at - lineStart > kMaxSongLineBytes) {
            return "Line " + std::to_string(lineNumber) + " is longer than " +
                   std::to_string(kMaxSongLineBytes) +
                   " characters; a song's lines are shorter. Nothing was read.";
        }
        lineStart = at + 1;
        ++lineNumber;
    }
    return {};
}

// Text that ends in a newline gives no empty last line, and empty text gives no lines. A carriage
// return is moved into the ending only when a newline follows it. Each line keeps its ending so
// that WriteSong puts back the same line breaks.
std::vector<SongLine> SplitLines(std::string_view text) {
    std::vector<SongLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        SongLine line;
        if (newline == std::string_view::npos) {
            line.text = text.substr(start);
            start = text.size();
        } else {
            line.text = text.substr(start, newline - start);
            line.ending = "\n";
            start = newline + 1;
        }
        if (!line.text.empty() && line.text.back() == '\r' && !line.ending.empty()) {
            line.text.pop_back();
            line.ending = "\r\n";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

SongReading ReadSong(std::string_view bytes) {
    SongReading reading;
    reading.error = LimitError(bytes);
    if (!reading.error.empty()) return reading;
    Song& song = reading.song;
    // The mark is removed before the UTF-8 test and remembered, so it is written back on saving.
    if (bytes.starts_with(kByteOrderMark)) {
        song.byteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::string text;
    // Any byte sequence reads as Latin-1, so past the limit checks reading always succeeds.
    if (IsUtf8(bytes)) {
        text = bytes;
    } else {
        song.encoding = SongEncoding::Latin1;
        text = Latin1ToUtf8(bytes);
        reading.note =
            "The file is not UTF-8; it was read as Latin-1 and will be saved as Latin-1.";
    }
    song.lines = SplitLines(text);
    ClassifyLines(song);
    return reading;
}

std::string WriteSong(const Song& song) {
    std::string text;
    for (const SongLine& line : song.lines) {
        text += line.text;
        text += line.ending;
    }
    // The mark is added after the Latin-1 conversion, because converting its three bytes would
    // turn them into '?'.
    if (song.encoding == SongEncoding::Latin1) text = Utf8ToLatin1(text);
    if (song.byteOrderMark) text.insert(0, kByteOrderMark);
    return text;
}

// The first matching directive wins, and an absent directive reads as empty text. The name must be
// the full lowercase form, since lines store their directives through FullDirectiveName.
std::string SongDirective(const Song& song, std::string_view name) {
    for (const SongLine& line : song.lines) {
        if (line.kind == SongLineKind::Directive && line.directive == name) return line.value;
    }
    return {};
}

std::string FullDirectiveName(std::string_view written) {
    // Short form, full form.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kShort = {{
        {"t", "title"},
        {"st", "subtitle"},
        {"c", "comment"},
        {"ci", "comment_italic"},
        {"cb", "comment_box"},
        {"soc", "start_of_chorus"},
        {"eoc", "end_of_chorus"},
        {"sov", "start_of_verse"},
        {"eov", "end_of_verse"},
        {"sob", "start_of_bridge"},
        {"eob", "end_of_bridge"},
        {"sot", "start_of_tab"},
        {"eot", "end_of_tab"},
        {"sog", "start_of_grid"},
        {"eog", "end_of_grid"},
        {"ns", "new_song"},
    }};
    // Any case is accepted: "SOC" becomes "start_of_chorus", and an unknown "Title" comes back as
    // "title".
    std::string name(written);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [shortName, full] : kShort) {
        if (name == shortName) return std::string(full);
    }
    return name;
}

}  // namespace tavlo
