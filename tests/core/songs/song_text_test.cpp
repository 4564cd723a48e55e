// SPDX-License-Identifier: GPL-3.0-or-later
// Songs read from their bytes and written back: every file comes back byte
// for byte, each line is what ChordPro makes it, and a file that is no song
// is refused with a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "song/chord_define.h"
#include "song/song_text.h"
#include "song_fixture.h"

namespace tavlo::test {
namespace {

// Gathers the chord symbols of a line in the order they appear in its chord list.
std::vector<std::string> Symbols(const SongLine& line) {
    std::vector<std::string> symbols;
    for (const ChordMark& mark : line.chords) symbols.push_back(mark.symbol);
    return symbols;
}

TEST(SongText, EveryTestSongWritesBackByteForByte) {
    for (const char* name :
         {"amazing_grace.cho", "oh_susanna.txt", "latin1.cho", "autumn_cycle.cho", "rhythm_bb.cho",
          "minor_blues.cho", "turnarounds.cho", "eb_folk.cho"}) {
        SCOPED_TRACE(name);
        const std::string bytes = SongBytes(name);
        // Without this check, a fixture that failed to load would give empty bytes, and those
        // round-trip trivially.
        ASSERT_FALSE(bytes.empty());
        const SongReading reading = ReadSong(bytes);
        ASSERT_EQ(reading.error, "");
        EXPECT_EQ(WriteSong(reading.song), bytes);
    }
}

TEST(SongText, LineEndsByteOrderMarkAndALastLineWithoutEndComeBack) {
    // A byte-order mark, CRLF endings, blank lines, a last line with no ending, a lone CR and
    // empty input must all be written back exactly as read.
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBF{t: A}\r\n[C]la\n\n[G]la"), std::string("\r\n\r\n"),
          std::string("no end"), std::string("lone\rreturn\n"), std::string("")}) {
        EXPECT_EQ(WriteSong(ReadSong(bytes).song), bytes);
    }
}

TEST(SongText, DirectivesTakeTheirFullNames) {
    const Song song = SongOf("amazing_grace.cho");
    EXPECT_EQ(SongDirective(song, "title"), "Amazing Grace");
    EXPECT_EQ(SongDirective(song, "subtitle"), "New Britain");
    EXPECT_EQ(SongDirective(song, "key"), "G");
    EXPECT_EQ(SongDirective(song, "time"), "3/4");
    // A directive the reader does not know is still kept and found under its written name.
    EXPECT_EQ(SongDirective(song, "x_source"), "Tavlo test song");  // unknown, kept
    EXPECT_EQ(SongDirective(song, "comment"), "Slowly, then freely");
    // A name that carries no value in this song gives an empty string.
    EXPECT_EQ(SongDirective(song, "chorus"), "");
    EXPECT_EQ(song.lines[0].kind, SongLineKind::Remark);
    // Abbreviations expand to their full names, and a name that is already full maps to itself.
    EXPECT_EQ(FullDirectiveName("SOC"), "start_of_chorus");
    EXPECT_EQ(FullDirectiveName("key"), "key");
}

TEST(SongText, ChordsInBracketsStandAboveTheirSyllables) {
    const Song song = SongOf("amazing_grace.cho");
    const SongLine& line = song.lines[10];
    EXPECT_EQ(line.kind, SongLineKind::Lyrics);
    EXPECT_EQ(line.lyrics, "Amazing grace, how sweet the sound");
    EXPECT_EQ(Symbols(line), (std::vector<std::string>{"G", "G7", "C", "G"}));
    // Columns count into the lyric text with the brackets removed. "Amazing " is 8 characters
    // long, so "grace" and its G7 sit at column 8.
    EXPECT_EQ(line.chords[0].column, 1u);  // A|mazing
    EXPECT_EQ(line.chords[1].column, 8u);  // grace
    // The begin and end fields are offsets into the raw line, and they cover the symbol without
    // its brackets.
    EXPECT_EQ(line.text.substr(line.chords[1].begin, line.chords[1].end - line.chords[1].begin),
              "G7");
    EXPECT_FALSE(song.chordsOverLyrics);
}

TEST(SongText, TabSectionsAreKeptAsWritten) {
    const Song song = SongOf("amazing_grace.cho");
    // Inside a tab section, lines are Verbatim and brackets are not parsed as chords.
    const SongLine& tab = song.lines[24];
    EXPECT_EQ(tab.kind, SongLineKind::Verbatim);
    EXPECT_TRUE(tab.chords.empty()) << "a bracket in a tab is no chord";
}

TEST(SongText, ColumnsCountCharactersNotBytes) {
    // "Caf" plus one two-byte character plus a space is five characters but six bytes, so the
    // chord's column is 5.
    const Song song = ReadSong("Caf\xC3\xA9 [Am]au lait\n").song;
    EXPECT_EQ(song.lines[0].chords.at(0).column, 5u);
}

TEST(SongText, ALineOfChordsStandsAboveItsLyricLine) {
    const Song song = SongOf("oh_susanna.txt");
    EXPECT_TRUE(song.chordsOverLyrics);
    const SongLine& chords = song.lines[3];
    EXPECT_EQ(chords.kind, SongLineKind::ChordLine);
    // The below field holds the index of the lyric line that the chord line sits over.
    EXPECT_EQ(chords.below, 4);
    EXPECT_EQ(Symbols(chords), (std::vector<std::string>{"C", "G7"}));
    EXPECT_EQ(chords.chords[1].column, 31u);
    EXPECT_EQ(song.lines[4].kind, SongLineKind::Lyrics);
    EXPECT_EQ(Symbols(song.lines[5]), (std::vector<std::string>{"C", "G7", "C"}));
}

TEST(SongText, LyricsThatStartWithANoteAreNoChordLine) {
    const Song song = ReadSong("Am I blue\nA  D  E\nBe my love\n").song;
    EXPECT_EQ(song.lines[0].kind, SongLineKind::Lyrics);
    EXPECT_EQ(song.lines[1].kind, SongLineKind::ChordLine);
    EXPECT_EQ(song.lines[2].kind, SongLineKind::Lyrics);
}

TEST(SongText, Latin1IsReadWithANoteAndSavedAsLatin1) {
    const std::string bytes = SongBytes("latin1.cho");
    const SongReading reading = ReadSong(bytes);
    EXPECT_EQ(reading.error, "");
    // A file that is not UTF-8 is still read, but with a note. In memory the text becomes UTF-8,
    // and writing restores the original bytes.
    EXPECT_NE(reading.note.find("not UTF-8"), std::string::npos);
    EXPECT_EQ(SongDirective(reading.song, "title"), "Chanson d\xC3\xA9j\xC3\xA0 vue");
    EXPECT_EQ(WriteSong(reading.song), bytes);
}

TEST(SongText, WhatIsNoSongIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The NUL case passes its length so the string keeps the embedded zero byte; a plain char
    // pointer would stop at the zero.
    const std::vector<Case> cases = {
        {"over a megabyte", std::string(kMaxSongBytes + 1, 'a'), "larger than 1 MB"},
        {"a NUL byte", std::string("{title: x}\n\0\n", 13), "not a text file"},
        {"many control bytes", std::string(200, '\x01'), "not a text file"},
        {"a line of 100000 characters", "{t: x}\n" + std::string(100'000, 'a') + "\n",
         "Line 2 is longer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SongReading reading = ReadSong(c.bytes);
        EXPECT_NE(reading.error.find(c.message), std::string::npos) << reading.error;
        // Whatever the reason for refusal, the reading returns a song with no lines.
        EXPECT_TRUE(reading.song.lines.empty());
    }
}

TEST(SongText, DefinesGiveFretsFromTheNut) {
    struct Case {
        const char* value;
        std::vector<int> frets;
        std::vector<int> fingers;
    };
    // A fret f read with base-fret b is stored as b + f - 1, so at base 5 "x 1 3" becomes -1, 5,
    // 7. Both x and X mean muted (-1). A fingers list of two for six strings leaves fingers empty.
    const std::vector<Case> cases = {
        {"Bb base-fret 1 frets x 1 3 3 3 1 fingers 0 1 2 3 4 1",
         {-1, 1, 3, 3, 3, 1},
         {0, 1, 2, 3, 4, 1}},
        {"D7/A base-fret 5 frets x 1 3 1 3 1", {-1, 5, 7, 5, 7, 5}, {}},
        {"G frets 3 2 0 0 0 3", {3, 2, 0, 0, 0, 3}, {}},
        {"Am7 base-fret 1 frets X 0 2 0 1 0 fingers 1 2", {-1, 0, 2, 0, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<ChordDefine> define = ReadChordDefine(c.value);
        ASSERT_TRUE(define);
        EXPECT_EQ(define->frets, c.frets);
        EXPECT_EQ(define->fingers, c.fingers);
    }
    // A define with no frets, or with a base-fret of 0, is refused.
    EXPECT_FALSE(ReadChordDefine("Bb"));
    EXPECT_FALSE(ReadChordDefine("Bb base-fret 0 frets 1 1 1"));
    // Writing a define reverses the reading: the lowest fret of D7/A, 5, becomes base-fret 5, and
    // each fret is written as fret - 4, so 7 becomes 3.
    EXPECT_EQ(ChordDefineText({"D7/A", {-1, 5, 7, 5, 7, 5}, {}}),
              "D7/A base-fret 5 frets x 1 3 1 3 1");
    EXPECT_EQ(ChordDefineText({"C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}),
              "C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0");
}

TEST(SongText, AddedDefinesKeepEveryOtherLine) {
    const std::string bytes = "{title: Two}\r\n{define: G frets 3 2 0 0 0 3}\r\n[G]la [D]la\r\n";
    const Song song = ReadSong(bytes).song;
    // G already has a define line, so that line stays as written and the new G is dropped. Only D
    // is added, placed after the existing define and ended with the song's CRLF.
    const Song added =
        WithDefines(song, {{"G", {3, 2, 0, 0, 3, 3}, {}}, {"D", {-1, -1, 0, 2, 3, 2}, {}}});
    EXPECT_EQ(WriteSong(added),
              "{title: Two}\r\n{define: G frets 3 2 0 0 0 3}\r\n"
              "{define: D base-fret 1 frets x x 0 2 3 2}\r\n[G]la [D]la\r\n");
}

}  // namespace
}  // namespace tavlo::test
