// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/json_output.h"

#include <cstddef>

namespace tavlo::name {

namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at text[pos], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    // These bounds apply to the second byte only. Later continuation bytes must lie in 0x80..0xBF.
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    // Leads 0x80..0xC1 and 0xF5..0xFF leave length at 0 and are rejected. C0 and C1 could only
    // start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // For example, E0 A0 80 is accepted as the lowest three-byte form, while E0 9F BF returns 0
    // because its second byte is below 0xA0.
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    // A sequence cut off by the end of the text counts as invalid. Only its lead byte is replaced,
    // and scanning resumes at the next byte.
    if (length == 0 || pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

void AppendEscaped(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    } else {
        // Only single-byte sequences reach this function, so bytes from 0x20 to 0x7F are copied as
        // they are.
        out += c;
    }
}

// Appends "key":value, with a comma before every field but the first. (Built
// by appending: GCC 12 warns wrongly about "literal" + std::string.)
void AppendField(std::string& out, std::string_view key, std::string_view jsonValue) {
    // out starts as "{" alone, so a size above 1 means a field is already present. This holds
    // because each caller here passes a freshly opened object.
    if (out.size() > 1) out += ',';
    out += JsonString(key);
    out += ':';
    out += jsonValue;
}

std::string ChordJson(const NamedChord& chord) {
    std::string out = "{";
    AppendField(out, "name", JsonString(chord.name));
    AppendField(out, "description", JsonString(chord.description));
    AppendField(out, "root", std::to_string(chord.root));
    AppendField(out, "chordIndex", std::to_string(chord.chordIndex));
    out += '}';
    return out;
}

// Items needs size() and operator[]. An empty container yields [].
template <typename Items, typename ToJson>
std::string JsonArray(const Items& items, ToJson toJson) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += toJson(items[i]);
    }
    out += ']';
    return out;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        // Invalid bytes are replaced one at a time. 0xC3 followed by 'A' gives one replacement and
        // then 'A', since 'A' starts a valid sequence of its own.
        if (length == 0) {
            out += kReplacementCharacter;
            ++pos;
        } else if (length == 1) {
            AppendEscaped(out, text[pos++]);
        } else {
            // Valid multi-byte sequences are copied unescaped, because JSON allows raw UTF-8
            // inside strings.
            out.append(text, pos, length);
            pos += length;
        }
    }
    out += '"';
    return out;
}

std::string ResultsJson(const NamingResult& result) {
    return JsonArray(result.results, ChordJson);
}

std::string ResultJson(const NamingResult& result) {
    std::string out = "{";
    AppendField(out, "results", ResultsJson(result));
    AppendField(out, "selected", std::to_string(result.selected));
    AppendField(out, "status", JsonString(result.status));
    AppendField(out, "missing", JsonString(result.missing));
    // Unplayed strings carry an empty name and stay in the array as "", keeping one entry per
    // string.
    AppendField(out, "noteNames", JsonArray(result.noteNames, [](const std::string& name) {
                    return JsonString(name);
                }));
    out += '}';
    return out;
}

std::string ErrorJson(std::string_view error) {
    std::string out = "{";
    AppendField(out, "error", JsonString(error));
    out += '}';
    return out;
}

}  // namespace tavlo::name
