// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/chord_define.h"

#include <algorithm>
#include <charconv>

#include "song/song_edit.h"

namespace tavlo {

namespace {

// Splits on spaces and tabs only and never yields an empty word: "  Bb\tfrets  x" gives {"Bb",
// "frets", "x"}.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be an int. "3x" and "+3" give nothing, and "-1" gives -1.
std::optional<int> Number(std::string_view word) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
    return value;
}

// This is the upper bound for both a base fret and a written fret.
constexpr int kMaxDefineFret = 36;

}  // namespace

// The first word is always the name. `list` is the vector that number words go into, or null while
// the words are skipped.
std::optional<ChordDefine> ReadChordDefine(std::string_view value) {
    const std::vector<std::string_view> words = Words(value);
    if (words.empty()) return std::nullopt;
    ChordDefine define{std::string(words.front()), {}, {}};
    int baseFret = 1;
    std::vector<int> written;
    std::vector<int>* list = nullptr;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // "base-fret" as the last word has no value, so it falls through to the other branches.
        if (word == "base-fret" && i + 1 < words.size()) {
            const std::optional<int> base = Number(words[++i]);
            if (!base || *base < 1 || *base > kMaxDefineFret) return std::nullopt;
            baseFret = *base;
            // Numbers after a base fret are not appended to the list that was open before it.
            list = nullptr;
        } else if (word == "frets") {
            list = &written;
        } else if (word == "fingers") {
            list = &define.fingers;
        } else if (list == nullptr) {
            list = nullptr;  // another keyword ("keys", "display") and its value
        } else if (word == "x" || word == "X" || word == "N" || word == "-") {
            list->push_back(-1);
        } else if (const std::optional<int> n = Number(word);
                   n && *n >= -1 && *n <= kMaxDefineFret) {
            list->push_back(*n);
        } else {
            // A word that is neither a mute mark nor a number in range closes the list. The words
            // after it are skipped until "frets" or "fingers" opens a list again.
            list = nullptr;
        }
    }
    // A grip needs 1 to 12 frets. Without a frets list the directive gives nothing.
    if (written.empty() || written.size() > 12) return std::nullopt;
    // Fretted values are shifted by the base: with base-fret 5, "x 1 3 3" becomes x 5 7 7. Open 0
    // and muted -1 are kept as written.
    for (const int fret : written) define.frets.push_back(fret > 0 ? fret + baseFret - 1 : fret);
    // Fingers are kept only when there is exactly one per fret.
    if (define.fingers.size() != define.frets.size()) define.fingers.clear();
    return define;
}

// Directives are taken in file order. One that does not read gives no entry.
std::vector<ChordDefine> DefinesOfSong(const Song& song) {
    std::vector<ChordDefine> defines;
    for (const SongLine& line : song.lines) {
        if (line.kind != SongLineKind::Directive) continue;
        if (line.directive != "define" && line.directive != "chord") continue;
        if (std::optional<ChordDefine> define = ReadChordDefine(line.value)) {
            defines.push_back(std::move(*define));
        }
    }
    return defines;
}

// A base fret is written only when the grip reaches above fret 5. In that case it is the lowest
// fretted fret, so frets x 6 8 8 7 6 give "base-fret 6 frets x 1 3 3 2 1". ReadChordDefine adds
// base - 1 back, so the frets read back unchanged.
std::string ChordDefineText(const ChordDefine& define) {
    int lowest = 0;
    int highest = 0;
    for (const int fret : define.frets) {
        if (fret <= 0) continue;
        lowest = lowest == 0 ? fret : std::min(lowest, fret);
        highest = std::max(highest, fret);
    }
    // Up the neck the frets count from the grip's own lowest fret, as a chart draws it.
    const int base = highest > 5 ? lowest : 1;
    std::string text = define.name + " base-fret " + std::to_string(base) + " frets";
    for (const int fret : define.frets) {
        text += ' ';
        text += fret < 0 ? std::string("x") : std::to_string(fret > 0 ? fret - base + 1 : 0);
    }
    if (!define.fingers.empty()) {
        text += " fingers";
        for (const int finger : define.fingers) text += ' ' + std::to_string(finger);
    }
    return text;
}

// A define is skipped when the song already defines its name or when an earlier entry of `defines`
// has the same name. The first entry with a name wins.
Song WithDefines(const Song& song, const std::vector<ChordDefine>& defines) {
    const std::vector<ChordDefine> existing = DefinesOfSong(song);
    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (const ChordDefine& define : defines) {
        const auto same = [&](const ChordDefine& d) { return d.name == define.name; };
        if (std::any_of(existing.begin(), existing.end(), same)) continue;
        if (std::find(names.begin(), names.end(), define.name) != names.end()) continue;
        names.push_back(define.name);
        texts.push_back("{define: " + ChordDefineText(define) + "}");
    }
    return WithHeaderLines(song, texts);
}

}  // namespace tavlo
