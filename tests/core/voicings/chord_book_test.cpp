// SPDX-License-Identifier: GPL-3.0-or-later
// How the ranking meets a published chord book: for each chord, where its
// grips stand in Tavlo's list. The shares are printed; the goals are checked,
// and the book's first grips that Tavlo does not put first are named below,
// each with the reason, so that a ranking change that loses another one
// fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "chord_book.h"

namespace tavlo::test {
namespace {

struct BookTally {
    int chordsWithFirst = 0;  // chords whose book-first grip is in the table
    int first = 0;
    int firstThree = 0;
    int grips = 0;
    int found = 0;
    int firstTen = 0;
    int fingered = 0;
    std::vector<std::string> firstMisses;  // "Bb x13331"
    std::vector<std::string> tenMisses;

    static double Share(int count, int of) { return of == 0 ? 0.0 : 100.0 * count / of; }
};

std::string GripText(const std::string& chord, const std::vector<int>& frets) {
    Voicing voicing;
    voicing.frets.fill(-1);
    voicing.stringCount = static_cast<int>(frets.size());
    for (std::size_t s = 0; s < frets.size(); ++s) voicing.frets[s] = frets[s];
    return chord + " " + FretsText(voicing);
}

BookTally MeasureBook(const std::string& instrument) {
    const VoicingNeck neck = instrument == "guitar" ? StandardGuitar() : StandardUkulele();
    BookTally tally;
    for (const BookChord& chord : ReadChordBook(instrument)) {
        const std::vector<Voicing> voicings = FindVoicings(neck, chord.chord);
        for (const BookGrip& grip : chord.grips) {
            const int rank = RankOf(voicings, grip.frets);
            ++tally.grips;
            tally.found += rank >= 0 ? 1 : 0;
            tally.firstTen += rank >= 0 && rank < kVarietyCount ? 1 : 0;
            tally.fingered += FingerGrip(grip.frets) ? 1 : 0;
            if (rank < 0 || rank >= kVarietyCount)
                tally.tenMisses.push_back(GripText(chord.name, grip.frets));
            if (grip.bookRank != 1) continue;
            ++tally.chordsWithFirst;
            tally.first += rank == 0 ? 1 : 0;
            tally.firstThree += rank >= 0 && rank < 3 ? 1 : 0;
            if (rank != 0) {
                tally.firstMisses.push_back(instrument + " " + GripText(chord.name, grip.frets));
                std::cout << "  " << tally.firstMisses.back() << ": "
                          << (rank < 0 ? std::string("not found")
                                       : "rank " + std::to_string(rank + 1))
                          << ", first " << (voicings.empty() ? "-" : FretsText(voicings[0]))
                          << "\n";
            }
        }
    }
    std::cout << "chord book, " << instrument << ": " << tally.chordsWithFirst
              << " first grips, first " << BookTally::Share(tally.first, tally.chordsWithFirst)
              << "%, among the first three "
              << BookTally::Share(tally.firstThree, tally.chordsWithFirst) << "%; " << tally.grips
              << " grips, found " << BookTally::Share(tally.found, tally.grips)
              << "%, among the first ten " << BookTally::Share(tally.firstTen, tally.grips)
              << "%, fingered " << BookTally::Share(tally.fingered, tally.grips) << "%\n";
    return tally;
}

// The book's first grips that Tavlo puts elsewhere, one a line:
// instrument, chord, frets, then why (tests/data/chord-book/first_misses.txt).
std::map<std::string, std::string> KnownFirstMisses() {
    std::map<std::string, std::string> known;
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/chord-book/first_misses.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        known[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
    }
    return known;
}

// Floors under today's shares, so that a change that loses grips fails
// here; the misses themselves are held by the named list.
TEST(ChordBook, RanksTheBooksGripsAsTheBookDoes) {
    const BookTally guitar = MeasureBook("guitar");
    const BookTally ukulele = MeasureBook("ukulele");
    EXPECT_GE(BookTally::Share(guitar.found, guitar.grips), 93.0);
    EXPECT_GE(BookTally::Share(ukulele.found, ukulele.grips), 95.0);
    EXPECT_GE(BookTally::Share(guitar.firstTen, guitar.grips), 53.0);
    EXPECT_GE(BookTally::Share(ukulele.firstTen, ukulele.grips), 90.0);
    EXPECT_GE(BookTally::Share(guitar.fingered, guitar.grips), 99.0);
    EXPECT_GE(BookTally::Share(ukulele.fingered, ukulele.grips), 99.0);
    const std::map<std::string, std::string> known = KnownFirstMisses();
    for (const BookTally* tally : {&guitar, &ukulele}) {
        for (const std::string& miss : tally->firstMisses) {
            EXPECT_TRUE(known.contains(miss))
                << "the book's first grip is no longer first: " << miss;
        }
    }
}

// Every grip of the book is one a hand holds; the few the hand model
// refuses are named, each with what the hand would have to do.
TEST(ChordBook, FingersTheBooksGrips) {
    const std::set<std::string> refused = {
        "C9 8 10 8 7 8 10",  // six fingers: three strings at fret 8 split by fret 7 and 10
        "E/D x52454",        // fingers would cross: A5 and B5 around a barre at fret 4
        "F/D# x63565",       // the same shape a fret up
        "E/G 322454",        // the thumb on the low G (with the thumb option)
        "Bbalt 6707x6",      // the thumb on the low F# (with the thumb option)
        "Am/F 102210",       // the middle finger past two fingers at fret 2 (the thumb can)
    };
    for (const std::string instrument : {"guitar", "ukulele"}) {
        for (const BookChord& chord : ReadChordBook(instrument)) {
            for (const BookGrip& grip : chord.grips) {
                const std::string text = GripText(chord.name, grip.frets);
                EXPECT_EQ(FingerGrip(grip.frets).has_value(), !refused.contains(text)) << text;
            }
        }
    }
}

}  // namespace
}  // namespace tavlo::test
