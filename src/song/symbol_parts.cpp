// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/symbol_parts.h"

#include <array>

#include "analysis/chord_symbol.h"

namespace tavlo {

namespace {

// Semitones above C of each natural letter, in the order of kLetters, which is also the numbering
// of SpelledNote::letter (0 is C, 6 is B).
constexpr std::array<int, 7> kNaturalPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr std::string_view kLetters = "CDEFGAB";
// U+266F and U+266D in UTF-8 take three bytes each, so a length read across them counts bytes, not
// characters.
constexpr std::string_view kUnicodeSharp = "\u266F";
constexpr std::string_view kUnicodeFlat = "\u266D";

}  // namespace

int SpelledNote::PitchClass() const {
    // Adding 12 before the last % keeps flats below C in range, since % of a negative number is
    // negative. Cb gives (0 - 1) % 12 = -1, then 11; B# gives 12 % 12 = 0.
    return ((kNaturalPitch[static_cast<std::size_t>(letter)] + accidental) % 12 + 12) % 12;
}

std::string SpelledNote::Text() const {
    // At most one loop runs, chosen by the sign of accidental: +2 writes "##", -2 writes "bb", and
    // 0 the bare letter. Unicode signs read in are written back as ASCII.
    std::string text(1, kLetters[static_cast<std::size_t>(letter)]);
    for (int i = 0; i < accidental; ++i) text += '#';
    for (int i = 0; i > accidental; --i) text += 'b';
    return text;
}

std::optional<SpelledNote> ReadSpelledNote(std::string_view text, std::size_t& length) {
    if (text.empty()) return std::nullopt;
    const std::size_t letter = kLetters.find(text.front());
    if (letter == std::string_view::npos) return std::nullopt;
    SpelledNote note{static_cast<int>(letter), 0};
    std::size_t at = 1;
    // Stops after two signs, at a sign of the other kind, or at the end. So "C#b" reads as C# with
    // length 2, and "Ebbb" as Ebb with length 3.
    while (note.accidental > -2 && note.accidental < 2 && at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest.front() == '#' && note.accidental >= 0) {
            ++note.accidental;
            ++at;
        } else if (rest.front() == 'b' && note.accidental <= 0) {
            --note.accidental;
            ++at;
        } else if (rest.starts_with(kUnicodeSharp) && note.accidental >= 0) {
            ++note.accidental;
            at += kUnicodeSharp.size();
        } else if (rest.starts_with(kUnicodeFlat) && note.accidental <= 0) {
            --note.accidental;
            at += kUnicodeFlat.size();
        } else {
            break;
        }
    }
    // length is set only when a note was read; on an empty return it keeps the caller's value.
    length = at;
    return note;
}

std::optional<SymbolParts> SplitSymbol(std::string_view symbol) {
    std::size_t length = 0;
    const std::optional<SpelledNote> root = ReadSpelledNote(symbol, length);
    if (!root) return std::nullopt;
    SymbolParts parts{*root, std::string(symbol.substr(length)), std::nullopt};
    // Only the last slash is tried, and the bass is taken only when everything after it is one
    // note. "Am7/G" splits into "m7" and G. "C6/9" keeps "6/9" because "9" is no note, and "C/Bx"
    // keeps "/Bx" because B is read with length 1 of 2.
    const std::size_t slash = parts.suffix.rfind('/');
    if (slash != std::string::npos) {
        std::size_t bassLength = 0;
        const std::string_view after = std::string_view(parts.suffix).substr(slash + 1);
        const std::optional<SpelledNote> bass = ReadSpelledNote(after, bassLength);
        if (bass && bassLength == after.size()) {
            parts.bass = bass;
            parts.suffix.resize(slash);
        }
    }
    return parts;
}

std::string JoinSymbol(const SymbolParts& parts) {
    std::string text = parts.root.Text() + parts.suffix;
    if (parts.bass) text += '/' + parts.bass->Text();
    return text;
}

bool IsNoChord(std::string_view symbol) {
    return symbol == "N.C." || symbol == "NC" || symbol == "N.C" || symbol == "n.c.";
}

bool LooksLikeChord(std::string_view word) {
    if (IsNoChord(word)) return true;
    const std::optional<SymbolParts> parts = SplitSymbol(word);
    if (!parts) return false;
    // A bare note such as "G", or "F#/A" whose suffix is empty after the split, is a chord without
    // asking the symbol reader.
    if (parts->suffix.empty()) return true;
    std::string suffix = parts->suffix;
    // A bass written with a slash but not a whole note ("C/x") is no symbol.
    if (suffix.find('/') != std::string::npos && suffix != "6/9" && !suffix.ends_with("6/9")) {
        return false;
    }
    // Only the suffix goes to ReadChordSymbol; SplitSymbol has already read the root and any bass
    // as notes.
    return ReadChordSymbol(suffix).has_value();
}

}  // namespace tavlo
