// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_lines.h"

#include <algorithm>

#include "song/symbol_parts.h"

namespace tavlo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// "{title: Amazing Grace}", "{soc}", "{key G}"; false when the line is none.
bool ReadDirective(SongLine& line) {
    const std::string_view text = Trim(line.text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    const std::string_view inside = text.substr(1, text.size() - 2);
    std::size_t nameEnd = 0;
    while (nameEnd < inside.size() && inside[nameEnd] != ':' && !IsBlank(inside[nameEnd])) {
        ++nameEnd;
    }
    if (nameEnd == 0) return false;
    line.kind = SongLineKind::Directive;
    line.directive = FullDirectiveName(inside.substr(0, nameEnd));
    std::string_view value = inside.substr(nameEnd);
    if (!value.empty() && value.front() == ':') value.remove_prefix(1);
    line.value = Trim(value);
    return true;
}

// The characters of the text before `bytes` bytes: a column counts
// characters, not the bytes of their UTF-8.
std::size_t CharactersIn(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// "[C]Amazing [G7]grace": the chords and the lyric without them. An opening
// bracket without a closing one is lyric text; "[*Slow]" is an annotation,
// kept in the text and not a chord.
void ReadBracketChords(SongLine& line) {
    const std::string& text = line.text;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('[', at);
        const std::size_t close = open == std::string::npos ? open : text.find(']', open + 1);
        if (close == std::string::npos) {
            line.lyrics += text.substr(at);
            break;
        }
        line.lyrics += text.substr(at, open - at);
        const std::string_view symbol =
            Trim(std::string_view(text).substr(open + 1, close - open - 1));
        if (!symbol.empty() && symbol.front() != '*') {
            line.chords.push_back(
                {open + 1, close, CharactersIn(line.lyrics), std::string(symbol)});
        }
        at = close + 1;
    }
    if (!line.chords.empty() || !line.lyrics.empty()) line.kind = SongLineKind::Lyrics;
}

// The words of a line of chords; false when any word is no chord.
bool ReadChordWords(SongLine& line) {
    const std::string& text = line.text;
    std::vector<ChordMark> marks;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at]) || text[at] == '|' || text[at] == '\r') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end]) && text[end] != '|' && text[end] != '\r') {
            ++end;
        }
        const std::string_view word = std::string_view(text).substr(at, end - at);
        if (!LooksLikeChord(word)) return false;
        marks.push_back(
            {at, end, CharactersIn(std::string_view(text).substr(0, at)), std::string(word)});
        at = end;
    }
    if (marks.empty()) return false;
    line.chords = std::move(marks);
    line.kind = SongLineKind::ChordLine;
    return true;
}

bool StartsVerbatim(const std::string& directive) {
    return directive == "start_of_tab" || directive == "start_of_grid";
}

bool EndsVerbatim(const std::string& directive) {
    return directive == "end_of_tab" || directive == "end_of_grid";
}

void ResetLine(SongLine& line) {
    line.kind = SongLineKind::Blank;
    line.directive.clear();
    line.value.clear();
    line.chords.clear();
    line.lyrics.clear();
    line.below = -1;
}

}  // namespace

void ClassifyLines(Song& song) {
    bool verbatim = false;
    bool anyBracketChord = false;
    for (SongLine& line : song.lines) {
        ResetLine(line);
        if (ReadDirective(line)) {
            if (verbatim && EndsVerbatim(line.directive)) verbatim = false;
            if (!verbatim && StartsVerbatim(line.directive)) verbatim = true;
            continue;
        }
        if (verbatim) {
            line.kind = SongLineKind::Verbatim;
        } else if (Trim(line.text).empty()) {
            line.kind = SongLineKind::Blank;
        } else if (line.text.front() == '#') {
            line.kind = SongLineKind::Remark;
        } else {
            ReadBracketChords(line);
            anyBracketChord = anyBracketChord || !line.chords.empty();
        }
    }
    song.chordsOverLyrics = !anyBracketChord;
    if (anyBracketChord) return;
    for (std::size_t i = 0; i < song.lines.size(); ++i) {
        SongLine& line = song.lines[i];
        if (line.kind != SongLineKind::Lyrics || !ReadChordWords(line)) continue;
        line.lyrics.clear();
        if (i + 1 < song.lines.size() && song.lines[i + 1].kind == SongLineKind::Lyrics) {
            SongLine& next = song.lines[i + 1];
            // The lyric line below may itself read as chords; it is lyrics only
            // when it does not.
            SongLine probe = next;
            if (!ReadChordWords(probe)) line.below = static_cast<int>(i + 1);
        }
    }
}

}  // namespace tavlo
