// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_chords.h"

#include <algorithm>

#include "song/symbol_parts.h"

namespace tavlo {

// There is one entry per chord mark, in line order and then mark order. An entry whose symbol does
// not read still appears, with `chord` left empty.
std::vector<SongChord> ChordsOfSong(const Song& song, const ChordLibrary& library) {
    std::vector<SongChord> chords;
    for (std::size_t i = 0; i < song.lines.size(); ++i) {
        const SongLine& line = song.lines[i];
        for (std::size_t m = 0; m < line.chords.size(); ++m) {
            SongChord chord;
            chord.symbol = line.chords[m].symbol;
            chord.line = static_cast<int>(i) + 1;
            chord.lineIndex = static_cast<int>(i);
            chord.mark = static_cast<int>(m);
            // "N.C." entries are never read as chords, so they have no tones.
            chord.noChord = IsNoChord(chord.symbol);
            // Only a symbol that starts with a note: the reader's lists of
            // notes ("C E G") are no song chord.
            if (!chord.noChord && SplitSymbol(chord.symbol)) {
                VoicingChordReading reading = ReadChordName(chord.symbol, library);
                // A read that reports an error leaves `chord` empty, and UnreadSymbols then lists
                // the symbol.
                if (reading.error.empty()) chord.chord = std::move(reading.chord);
            }
            chords.push_back(std::move(chord));
        }
    }
    return chords;
}

// The duplicate check is a linear search, so the list keeps the order of first appearance.
std::vector<std::string> UnreadSymbols(const std::vector<SongChord>& chords) {
    std::vector<std::string> unread;
    for (const SongChord& chord : chords) {
        if (chord.noChord || chord.chord) continue;
        if (std::find(unread.begin(), unread.end(), chord.symbol) == unread.end()) {
            unread.push_back(chord.symbol);
        }
    }
    return unread;
}

std::vector<int> ChordPitchClasses(const VoicingChord& chord) {
    std::vector<int> notes;
    for (const ChordTone& tone : chord.tones) {
        // Tones are folded into one octave, so a tone 12 semitones up repeats the root and is not
        // added twice.
        const int pitch = (chord.root + tone.semitones) % 12;
        if (std::find(notes.begin(), notes.end(), pitch) == notes.end()) notes.push_back(pitch);
    }
    // The bass is appended only when it is no tone of the chord already.
    if (chord.bass >= 0 && std::find(notes.begin(), notes.end(), chord.bass) == notes.end()) {
        notes.push_back(chord.bass);
    }
    return notes;
}

// The count comes first with a singular or plural noun, then the symbols joined by ", ".
std::string UnreadText(const std::vector<std::string>& unread) {
    if (unread.empty()) return {};
    std::string text =
        std::to_string(unread.size()) + (unread.size() == 1 ? " chord" : " chords") + " not read: ";
    for (std::size_t i = 0; i < unread.size(); ++i) {
        if (i > 0) text += ", ";
        text += unread[i];
    }
    return text;
}

}  // namespace tavlo
