// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_edit.h"

#include <utility>

#include "song/song_lines.h"

namespace tavlo {

// When there are no texts, the copy is returned unchanged.
Song WithHeaderLines(const Song& song, const std::vector<std::string>& texts) {
    Song result = song;
    if (texts.empty()) return result;
    std::size_t at = 0;
    while (at < result.lines.size() && result.lines[at].kind == SongLineKind::Directive) ++at;
    // The new lines take the first line's ending. "\n" is used only when the song has no lines or
    // its first line has no ending.
    std::string ending = "\n";
    if (!result.lines.empty() && !result.lines.front().ending.empty()) {
        ending = result.lines.front().ending;
    }
    std::vector<SongLine> added;
    for (const std::string& text : texts) {
        SongLine line;
        line.text = text;
        line.ending = ending;
        added.push_back(std::move(line));
    }
    // A last line without a line end gets one when lines follow it, and the
    // new last line goes without, as the file did.
    const bool endsBare =
        at > 0 && at == result.lines.size() && result.lines[at - 1].ending.empty();
    // The line before the insertion point gets an ending, so the new text does not run on into it.
    if (at > 0 && result.lines[at - 1].ending.empty()) result.lines[at - 1].ending = ending;
    if (endsBare) added.back().ending.clear();
    result.lines.insert(result.lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(),
                        added.end());
    // The new lines carry only text and ending, so the song's lines are classified again before
    // returning.
    ClassifyLines(result);
    return result;
}

// Only the first directive with this exact name changes. Later ones stay as they are.
Song WithDirective(const Song& song, std::string_view name, const std::string& value) {
    Song result = song;
    for (SongLine& line : result.lines) {
        if (line.kind != SongLineKind::Directive || line.directive != name) continue;
        const std::size_t close = line.text.rfind('}');
        const std::size_t valueAt =
            line.value.empty() ? std::string::npos : line.text.rfind(line.value, close);
        if (valueAt != std::string::npos) {
            line.text.replace(valueAt, line.value.size(), value);
        } else {
            // A directive with an empty value gets one before its brace: "{capo}" becomes "{capo:
            // 2}".
            line.text.insert(close, ": " + value);
        }
        ClassifyLines(result);
        return result;
    }
    // With no such directive, the new line is placed as WithHeaderLines places lines.
    return WithHeaderLines(song, {"{" + std::string(name) + ": " + value + "}"});
}

}  // namespace tavlo
