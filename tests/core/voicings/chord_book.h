// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord book in tests/data/chord-book: grips of a published collection
// for the standard guitar and ukulele, each with its place in the book's
// list for its chord (1: the grip the book shows first).

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "voicing_support.h"

namespace tavlo::test {

struct BookGrip {
    std::string chordName;  // key and suffix as the book writes them: "C#m7b5"
    int bookRank = 0;
    std::vector<int> frets;
};

struct BookChord {
    std::string name;  // "C#m7b5"
    VoicingChord chord;
    std::vector<BookGrip> grips;  // in the book's order
};

// The tones of each suffix, in semitones above the root.
inline const std::map<std::string, std::vector<int>>& BookSuffixes() {
    static const std::map<std::string, std::vector<int>> suffixes = {
        {"major", {0, 4, 7}},
        {"minor", {0, 3, 7}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"aug", {0, 4, 8}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"69", {0, 2, 4, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"7b5", {0, 4, 6, 10}},
        {"aug7", {0, 4, 8, 10}},
        {"9", {0, 2, 4, 7, 10}},
        {"9b5", {0, 2, 4, 6, 10}},
        {"aug9", {0, 2, 4, 8, 10}},
        {"7b9", {0, 1, 4, 7, 10}},
        {"7#9", {0, 3, 4, 7, 10}},
        {"11", {0, 2, 4, 5, 7, 10}},
        {"9#11", {0, 2, 4, 6, 7, 10}},
        {"13", {0, 2, 4, 7, 9, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"maj7b5", {0, 4, 6, 11}},
        {"maj7#5", {0, 4, 8, 11}},
        {"maj9", {0, 2, 4, 7, 11}},
        {"maj11", {0, 2, 4, 5, 7, 11}},
        {"maj13", {0, 2, 4, 7, 9, 11}},
        {"m6", {0, 3, 7, 9}},
        {"m69", {0, 2, 3, 7, 9}},
        {"m7", {0, 3, 7, 10}},
        {"m7b5", {0, 3, 6, 10}},
        {"m9", {0, 2, 3, 7, 10}},
        {"m9b5", {0, 2, 3, 6, 10}},
        {"m11", {0, 2, 3, 5, 7, 10}},
        {"mmaj7", {0, 3, 7, 11}},
        {"mmaj7b5", {0, 3, 6, 11}},
        {"mmaj9", {0, 2, 3, 7, 11}},
        {"mmaj11", {0, 2, 3, 5, 7, 11}},
        {"add9", {0, 2, 4, 7}},
        {"madd9", {0, 2, 3, 7}},
        {"7b9#5", {0, 1, 4, 8, 10}},
        {"13b9", {0, 1, 4, 7, 9, 10}},
        {"13b5b9", {0, 1, 4, 6, 9, 10}},
        {"b13b9", {0, 1, 4, 7, 8, 10}},
        {"b13#9", {0, 3, 4, 7, 8, 10}},
        {"alt", {0, 4, 6}},
        {"7sg", {0, 4, 7, 10}},
    };
    return suffixes;
}

inline std::string SharpName(int pitchClass) {
    static const std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                       "F#", "G",  "G#", "A",  "A#", "B"};
    return kNames[static_cast<std::size_t>(((pitchClass % 12) + 12) % 12)];
}

// The chord a book line means: its tones spelled as notes and read as
// Tavlo reads notes, so each tone gets the library's interval name.
inline VoicingChord BookChordOf(const std::string& key, const std::string& suffix) {
    const int root = ReadNoteName(key);
    std::vector<int> tones = {0, 4, 7};
    std::string bass;
    if (suffix.rfind("m/", 0) == 0) {
        tones = {0, 3, 7};
        bass = suffix.substr(2);
    } else if (suffix.rfind('/', 0) == 0) {
        bass = suffix.substr(1);
    } else {
        tones = BookSuffixes().at(suffix);
    }
    std::string notes;
    for (int tone : tones) notes += (notes.empty() ? "" : " ") + SharpName(root + tone);
    VoicingChord chord = ReadChordNotes(notes, DeliveredChords()).chord;
    if (!bass.empty()) chord.bass = ReadNoteName(bass);
    return chord;
}

// Chords in the book's order; lines that do not read are left out.
inline std::vector<BookChord> ReadChordBook(const std::string& instrument) {
    std::vector<BookChord> chords;
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/chord-book/" + instrument + ".tsv");
    std::string line;
    std::getline(file, line);  // the column names
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string key, suffix;
        BookGrip grip;
        fields >> key >> suffix >> grip.bookRank;
        int fret = 0;
        for (int s = 0; s < (instrument == "guitar" ? 6 : 4) && fields >> fret; ++s)
            grip.frets.push_back(fret);
        const std::string plainSuffix = suffix == "major" ? "" : suffix == "minor" ? "m" : suffix;
        grip.chordName = key + plainSuffix;
        if (chords.empty() || chords.back().name != grip.chordName)
            chords.push_back({grip.chordName, BookChordOf(key, suffix), {}});
        chords.back().grips.push_back(grip);
    }
    return chords;
}

}  // namespace tavlo::test
