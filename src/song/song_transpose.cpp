// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_transpose.h"

#include <algorithm>

#include "song/song_lines.h"

namespace tavlo {

namespace {

// The symbol in a line of chords replaced; the blanks after it shrink or
// grow by the difference, keeping one, so later chords stay above their
// syllables.
void ReplaceWord(std::string& text, const ChordMark& mark, const std::string& symbol) {
    const std::size_t oldLength = mark.end - mark.begin;
    text.replace(mark.begin, oldLength, symbol);
    const std::size_t after = mark.begin + symbol.size();
    if (symbol.size() > oldLength) {
        std::size_t extra = symbol.size() - oldLength;
        std::size_t blanks = 0;
        while (after + blanks < text.size() && text[after + blanks] == ' ') ++blanks;
        if (after + blanks >= text.size()) return;  // nothing follows
        extra = std::min(extra, blanks > 0 ? blanks - 1 : 0);
        text.erase(after, extra);
    } else if (symbol.size() < oldLength && after < text.size()) {
        text.insert(after, oldLength - symbol.size(), ' ');
    }
}

std::string KeyValue(const std::string& written, const SongKey& key) {
    // Keep the way the file writes minor ("Am", "A minor") where it can.
    const std::optional<SongKey> old = ReadKey(written);
    if (!old) return written;
    std::size_t length = 0;
    ReadSpelledNote(written, length);
    return key.tonic.Text() + written.substr(length);
}

}  // namespace

SongKey KeyOfSong(const Song& song) {
    if (const std::optional<SongKey> key = ReadKey(SongDirective(song, "key"))) return *key;
    std::vector<SymbolParts> chords;
    for (const SongLine& line : song.lines) {
        for (const ChordMark& mark : line.chords) {
            if (std::optional<SymbolParts> parts = SplitSymbol(mark.symbol))
                chords.push_back(*parts);
        }
    }
    return GuessKey(chords);
}

Song TransposeSong(const Song& song, int semitones) {
    if (semitones % 12 == 0) return song;
    const SongKey from = KeyOfSong(song);
    const SongKey to = TransposedKey(from, semitones);
    Song moved = song;
    for (SongLine& line : moved.lines) {
        if (line.kind == SongLineKind::Directive && line.directive == "key") {
            const std::size_t valueAt = line.text.rfind(line.value);
            if (!line.value.empty() && valueAt != std::string::npos) {
                line.text.replace(valueAt, line.value.size(), KeyValue(line.value, to));
            }
            continue;
        }
        // From the right, so that the earlier marks' places still hold.
        for (auto mark = line.chords.rbegin(); mark != line.chords.rend(); ++mark) {
            const std::string symbol = TransposeSymbol(mark->symbol, from, to, semitones);
            if (line.kind == SongLineKind::ChordLine) {
                ReplaceWord(line.text, *mark, symbol);
            } else {
                line.text.replace(mark->begin, mark->end - mark->begin, symbol);
            }
        }
    }
    ClassifyLines(moved);
    return moved;
}

}  // namespace tavlo
