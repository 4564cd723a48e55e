// SPDX-License-Identifier: GPL-3.0-or-later
// Chords moved to another key are spelled in it: the letter moves with the
// key's letter, so no song comes out in a mix of sharps and flats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "song/song_key.h"
#include "song/song_transpose.h"
#include "song_fixture.h"

namespace tavlo::test {
namespace {

// Unwraps the optional that ReadKey returns; the tests pass it only texts they expect to read as
// keys.
SongKey Key(const char* text) {
    return *ReadKey(text);
}

TEST(SongKey, KeysAreRead) {
    // A key is a letter counted up from C with an alteration, then a minor flag: Eb is letter 2
    // (C=0, D=1, E=2) with -1, and Bb minor is letter 6 with -1 and true.
    EXPECT_EQ(Key("Eb"), (SongKey{{2, -1}, false}));
    EXPECT_EQ(Key("F#m"), (SongKey{{3, 1}, true}));
    EXPECT_EQ(Key("Bb minor"), (SongKey{{6, -1}, true}));
    EXPECT_EQ(Key("C major"), (SongKey{{0, 0}, false}));
    // A letter outside C to B, or a chord suffix where major or minor should stand, reads as no
    // key.
    EXPECT_FALSE(ReadKey("H"));
    EXPECT_FALSE(ReadKey("Gsus"));
    // Sharps count positive and flats negative, with a minor key taking its relative major's
    // signature: Gm gives -2 like Bb, and C#m gives 4 like E.
    EXPECT_EQ(KeySignature(Key("Gm")), -2);
    EXPECT_EQ(KeySignature(Key("F#")), 6);
    EXPECT_EQ(KeySignature(Key("C#m")), 4);
}

TEST(SongKey, TransposedKeysAreSpelledAsSignaturesAre) {
    struct Case {
        const char* from;
        int semitones;
        const char* to;
    };
    // These cases fix which spelling of each pair of equal pitches comes out: C up 1 gives Db, G
    // down 1 gives F#, F up 1 gives Gb, and D up 12 gives D again.
    const std::vector<Case> cases = {
        {"F", 2, "G"},   {"C", 3, "Eb"},   {"C", 1, "Db"},   {"G", -1, "F#"}, {"F", 1, "Gb"},
        {"Am", 3, "Cm"}, {"Am", 6, "Ebm"}, {"Em", 4, "G#m"}, {"Eb", -3, "C"}, {"D", 12, "D"},
    };
    for (const Case& c : cases) {
        // The trace names the starting key and the shift, so a failure shows which row broke.
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.semitones));
        EXPECT_EQ(TransposedKey(Key(c.from), c.semitones).Text(), c.to);
    }
}

TEST(SongKey, SymbolsMoveByTheKeysLetter) {
    struct Case {
        const char* symbol;
        const char* from;
        int semitones;
        const char* expected;
        // Printed only through SCOPED_TRACE, so a failing row explains its own expectation.
        const char* why;
    };
    const std::vector<Case> cases = {
        {"F#o", "F", 2, "G#o", "the leading tone of the relative minor"},
        {"Bb", "F", 2, "C", "IV stays IV"},
        {"Dm/A", "F", 2, "Em/B", "the bass moves with the chord"},
        {"C7", "F", 2, "D7", "V7"},
        {"Bb", "F", 1, "Cb", "IV of Gb is Cb, not B"},
        {"E7", "C", 1, "F7", "V/vi of Db"},
        {"G#dim7", "Am", -2, "F#dim7", "vii of G minor"},
        {"Ab", "Eb", -3, "F", "capo shapes"},
        {"Cm", "Eb", -3, "Am", "capo shapes"},
        {"F#7", "Bb", 1, "G7", "F## would be no spelling a player reads"},
        {"Bbmaj7(#11)", "F", -5, "Fmaj7(#11)", "the suffix is kept as written"},
        {"C6/9", "C", 2, "D6/9", "a slash without a note is the suffix's"},
        {"H7", "C", 2, "H7", "no note: kept"},
        {"N.C.", "C", 2, "N.C.", "no chord"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + ": " + c.why);
        const SongKey from = Key(c.from);
        // The symbol moves by the distance between the two keys' letters. F to G is one letter, so
        // Bb becomes C; F to Gb is also one letter, so Bb becomes Cb and not B.
        EXPECT_EQ(TransposeSymbol(c.symbol, from, TransposedKey(from, c.semitones), c.semitones),
                  c.expected);
    }
}

TEST(SongKey, AKeyIsGuessedFromTheChords) {
    const auto guess = [](const std::vector<std::string>& symbols) {
        std::vector<SymbolParts> parts;
        // Every symbol here splits, so the optional is dereferenced without a check.
        for (const std::string& s : symbols) parts.push_back(*SplitSymbol(s));
        return GuessKey(parts).Text();
    };
    EXPECT_EQ(guess({"Cm7", "F7", "Bbmaj7", "Ebmaj7", "Bbmaj7"}), "Bb");
    EXPECT_EQ(guess({"Am", "Dm", "E7", "Am"}), "Am");
    EXPECT_EQ(guess({"C", "G7", "C", "F", "C", "G7", "C"}), "C");
    EXPECT_EQ(guess({"Eb", "Ab", "Bb", "Cm", "Eb"}), "Eb");
    // With no chords at all, the guess falls back to C.
    EXPECT_EQ(guess({}), "C");
}

TEST(SongKey, ASongInFMovedUpAToneReadsInG) {
    const Song song = ReadSong("{key: F}\n[F]a [Bb]b [C7]c [F#o]d [Dm/A]e\n").song;
    EXPECT_EQ(WriteSong(TransposeSong(song, 2)), "{key: G}\n[G]a [C]b [D7]c [G#o]d [Em/B]e\n");
    // Twelve semitones lands on the same letters, so the written text matches the original
    // exactly.
    EXPECT_EQ(WriteSong(TransposeSong(song, 12)), WriteSong(song));
}

TEST(SongKey, TransposingRewritesOnlyChordsAndTheKey) {
    const Song song = SongOf("amazing_grace.cho");
    const Song moved = TransposeSong(song, 3);
    // Transposing keeps each line in place, so lines of the result and the original can be
    // compared by index.
    ASSERT_EQ(moved.lines.size(), song.lines.size());
    EXPECT_EQ(moved.lines[3].text, "{key: Bb}");
    EXPECT_EQ(moved.lines[10].text, "A[Bb]mazing [Bb7]grace, how [Eb]sweet the [Bb]sound");
    EXPECT_EQ(moved.lines[13].text, "Was [Gm]blind, but [F7]now I [Bb]see");
    EXPECT_EQ(moved.lines[18].text, "[N.C.]'Twas grace that [H7]taught my [Eb]heart to [Bb]fear");
    // Brackets in a tab line are not chords, so the line is not rewritten.
    EXPECT_EQ(moved.lines[24].text, song.lines[24].text) << "a tab is kept";
    for (std::size_t i : {0u, 1u, 7u, 16u, 20u}) EXPECT_EQ(moved.lines[i].text, song.lines[i].text);
    // Moving down by the same amount restores every byte of the original.
    EXPECT_EQ(WriteSong(TransposeSong(moved, -3)), WriteSong(song));
}

TEST(SongKey, ChordsOverLyricsKeepTheirColumns) {
    const Song song = ReadSong("C        G7\nla la la la la\n").song;
    const Song moved = TransposeSong(song, 1);
    // Db is one character wider than C, so one space is dropped. In "C        G7" the G7 starts at
    // column 9, and in "Db       Ab7" the Ab7 still starts at column 9.
    EXPECT_EQ(moved.lines[0].text, "Db       Ab7");
    EXPECT_EQ(moved.lines[0].chords[1].column, 9u);
    EXPECT_EQ(WriteSong(TransposeSong(moved, -1)), WriteSong(song));
}

TEST(SongKey, WithoutAKeyDirectiveTheChordsGiveIt) {
    const Song song = SongOf("oh_susanna.txt");
    // The song has no key directive, so KeyOfSong infers its key from the chords.
    EXPECT_EQ(KeyOfSong(song).Text(), "C");
    const Song moved = TransposeSong(song, 2);
    EXPECT_EQ(moved.lines[3].text, "D                              A7");
    EXPECT_EQ(moved.lines[8].text, "G             D             A7");
}

}  // namespace
}  // namespace tavlo::test
