// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Necks and the delivered chord library for the voicing tests.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "analysis/voicing_chord.h"
#include "analysis/voicing_finder.h"
#include "analysis/voicing_rank.h"
#include "library/chord_sort.h"
#include "library/chords_text.h"

namespace tavlo::test {

// Open strings as semitone numbers, lowest string first.
inline VoicingNeck StandardGuitar(int capo = 0) {
    return {{4, 9, 14, 19, 23, 28}, 17, capo};  // E A D G B E
}
inline VoicingNeck StandardUkulele() {
    return {{19, 12, 16, 21}, 15, 0};  // G4 C4 E4 A4: the high G, re-entrant
}

// The chord types that ship with the program, in listing order.
inline const ChordLibrary& DeliveredChords() {
    static const ChordLibrary library = [] {
        ChordLibrary loaded;
        std::ifstream file(std::string(TAVLO_DELIVERED_DATA_DIR) + "/Chords.dat", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (ParseChordsText(text.str(), loaded)) loaded.ChordCount = 0;
        SortChords(loaded);
        return loaded;
    }();
    return library;
}

inline VoicingChord Chord(const std::string& name) {
    return ReadVoicingChord(name, DeliveredChords()).chord;
}

// "x32010"; frets above 9 make every fret written apart: "x 10 12 12 12 x".
inline std::string FretsText(const Voicing& voicing) {
    bool wide = false;
    for (int s = 0; s < voicing.stringCount; ++s)
        wide = wide || voicing.frets[static_cast<std::size_t>(s)] > 9;
    std::string text;
    for (int s = 0; s < voicing.stringCount; ++s) {
        const int fret = voicing.frets[static_cast<std::size_t>(s)];
        if (wide && s > 0) text += ' ';
        text += fret < 0 ? std::string("x") : std::to_string(fret);
    }
    return text;
}

// Position of a grip in the ranked list, -1 when it is not there.
inline int RankOf(const std::vector<Voicing>& voicings, const std::vector<int>& frets) {
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        const Voicing& v = voicings[i];
        if (std::equal(frets.begin(), frets.end(), v.frets.begin(),
                       v.frets.begin() + v.stringCount) &&
            static_cast<int>(frets.size()) == v.stringCount) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One line of a grip table (tests/data/voicing_*.txt): instrument, chord
// name, frets from the lowest string.
struct TableGrip {
    std::string line;
    std::string instrument;
    VoicingChord chord;
    VoicingNeck neck;
    std::vector<int> frets;
};

// Whether every sounding note of the grip is a tone of the chord or its
// slash bass: a table line that fails this is a slip of the table, not a
// grip the finder missed.
inline bool SoundsOnlyChordTones(const TableGrip& grip) {
    for (std::size_t s = 0; s < grip.frets.size(); ++s) {
        if (grip.frets[s] < 0) continue;
        const int pitchClass = (grip.neck.openPitches[s] + grip.frets[s]) % 12;
        bool inChord = pitchClass == grip.chord.bass;
        for (const ChordTone& tone : grip.chord.tones)
            inChord = inChord || (grip.chord.root + tone.semitones) % 12 == pitchClass;
        if (!inChord) return false;
    }
    return true;
}

// The grips of a table in tests/data; a line that does not read, or whose
// notes are not all tones of its chord, goes to `unreadable` instead.
inline std::vector<TableGrip> ReadGripTable(const std::string& table,
                                            std::vector<std::string>& unreadable) {
    std::vector<TableGrip> grips;
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/" + table);
    if (!file) unreadable.push_back(table + ": cannot be read");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string instrument, chordName, fretText;
        fields >> instrument >> chordName >> fretText;
        const VoicingChordReading chord = ReadChordName(chordName, DeliveredChords());
        const FretText frets = ParseFretText(fretText);
        const bool guitar = instrument == "guitar";
        TableGrip grip{line, instrument, chord.chord, guitar ? StandardGuitar() : StandardUkulele(),
                       frets.frets};
        if (!chord.error.empty() || !frets.error.empty() || (!guitar && instrument != "ukulele") ||
            grip.frets.size() != grip.neck.openPitches.size() || !SoundsOnlyChordTones(grip)) {
            unreadable.push_back(table + ": " + line);
            continue;
        }
        grips.push_back(std::move(grip));
    }
    return grips;
}

}  // namespace tavlo::test
