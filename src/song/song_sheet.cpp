// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_sheet.h"

#include <algorithm>
#include <charconv>

#include "song/chord_define.h"
#include "song/grip_fingers.h"
#include "song/song_capo.h"
#include "song/song_transpose.h"

namespace tavlo {

namespace {

// The text must be a whole number and nothing else: one leading '+' is allowed, and from_chars
// allows a '-'. Empty text, trailing characters or a value outside low..high give nothing. With
// low 0 and high 12, "+3" gives 3, while "3x" and "13" give nothing.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    std::string_view value = text;
    if (value.starts_with('+')) value.remove_prefix(1);
    int number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || ptr != value.data() + value.size() || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

// A value outside -11..11, or one that does not read as a number, counts as no transposition.
int FileTranspose(const Song& song) {
    return WholeNumber(SongDirective(song, "transpose"), -kMaxSongTranspose, kMaxSongTranspose)
        .value_or(0);
}

int FileCapo(const Song& song) {
    return WholeNumber(SongDirective(song, "capo"), 0, kMaxSongCapo).value_or(0);
}

// The steps run in order because each one reads what the one before produced. The song is
// transposed first, so the title, key and chords all come from the text as played. The capo is
// then chosen and set on the local copy of the neck before grips are picked, so every grip is
// measured from that capo.
SongSheet MakeSongSheet(const Song& song, const ChordLibrary& library, VoicingNeck neck,
                        const SongSettings& settings) {
    SongSheet sheet;
    sheet.transpose = FileTranspose(song) + settings.transpose;
    sheet.song = TransposeSong(song, sheet.transpose);
    sheet.title = SongDirective(sheet.song, "title");
    sheet.key = KeyOfSong(sheet.song);
    sheet.chords = ChordsOfSong(sheet.song, library);
    sheet.unread = UnreadSymbols(sheet.chords);
    // A capo must leave at least one fret above it. A 10-fret neck allows capo 9, and a neck with
    // no frets allows only 0.
    const int highestCapo = std::max(0, neck.fretCount - 1);
    if (settings.suggestCapo) {
        sheet.capo = SuggestCapo(sheet.chords, neck, sheet.key);
    } else {
        sheet.capo = std::min(settings.capo.value_or(FileCapo(song)), highestCapo);
    }
    neck.capo = sheet.capo;
    // A {define} names the grip of a chord in the file's own key.
    const std::vector<ChordDefine> defines =
        sheet.transpose % 12 == 0 ? DefinesOfSong(song) : std::vector<ChordDefine>{};
    sheet.grips = ChooseSongGrips(sheet.chords, neck, defines);
    for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
        const std::optional<Voicing>& grip = sheet.grips.grips[i];
        std::vector<int> fingers;
        if (grip) {
            const auto define = std::find_if(
                defines.begin(), defines.end(),
                [&](const ChordDefine& d) { return d.name == sheet.chords[i].symbol; });
            // The define's fingers are used only when the chosen grip really is that define and it
            // lists fingers. Otherwise the fingers are worked out from the grip's frets over its
            // stringCount strings.
            if (sheet.grips.defined[i] && define != defines.end() && !define->fingers.empty()) {
                fingers = define->fingers;
            } else {
                const std::span<const int> frets(grip->frets.data(),
                                                 static_cast<std::size_t>(grip->stringCount));
                fingers = GripFingers(frets, sheet.capo);
            }
        }
        // One entry is pushed per chord, empty when there is no grip, so fingers stays
        // index-aligned with chords and grips.grips.
        sheet.fingers.push_back(std::move(fingers));
    }
    return sheet;
}

// Chords are compared by symbol text against the first occurrences kept so far. The symbols G C G
// D give the indices 0, 1 and 3.
std::vector<std::size_t> DistinctChords(const SongSheet& sheet) {
    std::vector<std::size_t> distinct;
    for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
        if (sheet.chords[i].noChord) continue;
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](std::size_t d) {
            return sheet.chords[d].symbol == sheet.chords[i].symbol;
        });
        if (!seen) distinct.push_back(i);
    }
    return distinct;
}

}  // namespace tavlo
