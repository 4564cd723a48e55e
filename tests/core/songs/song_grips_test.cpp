// SPDX-License-Identifier: GPL-3.0-or-later
// Grips chosen for whole songs: on progressions with many chords the hand
// moves at most 0.6 of what each chord's first grip alone makes it move,
// every grip comes from its chord's first page and sounds its chord, a
// {define} is the grip of its chord, and the capo falls where players put it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/voicings/voicing_support.h"
#include "song/grip_fingers.h"
#include "song/song_capo.h"
#include "song/song_grips.h"
#include "song/song_sheet.h"
#include "song_fixture.h"

namespace tavlo::test {
namespace {

// Builds the sheet of a test song against the delivered chords, on a standard guitar with default
// settings unless given.
SongSheet SheetOf(const std::string& name, SongSettings settings = {},
                  VoicingNeck neck = StandardGuitar()) {
    return MakeSongSheet(SongOf(name), DeliveredChords(), neck, settings);
}

// Looks for the first tone of the chord whose name is one of names and stores its semitones; on
// false, semitones is left as it was.
bool HasTone(const VoicingChord& chord, std::initializer_list<const char*> names, int& semitones) {
    for (const ChordTone& tone : chord.tones) {
        for (const char* name : names) {
            if (tone.name == name) {
                semitones = tone.semitones;
                return true;
            }
        }
    }
    return false;
}

// Every note of the grip is a note of the chord, and its third and seventh sound.
void ExpectSoundsItsChord(const Voicing& grip, const VoicingChord& chord, const VoicingNeck& neck) {
    // Allowed pitch classes are root plus each tone's semitones, mod 12, and a slash bass when
    // set: a C7 with root 0 allows 0, 4, 7 and 10.
    std::vector<int> allowed;
    for (const ChordTone& tone : chord.tones) allowed.push_back((chord.root + tone.semitones) % 12);
    if (chord.bass >= 0) allowed.push_back(chord.bass);
    std::vector<int> sounding;
    for (int s = 0; s < grip.stringCount; ++s) {
        const int fret = grip.frets[static_cast<std::size_t>(s)];
        // A negative fret is a muted string and adds no note.
        if (fret < 0) continue;
        const int pitch = (neck.openPitches[static_cast<std::size_t>(s)] + fret) % 12;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), pitch), allowed.end())
            << FretsText(grip);
        sounding.push_back(pitch);
    }
    // Each group is checked only if the chord has such a tone, so a plain triad is not asked for a
    // seventh.
    for (const auto& names : {std::initializer_list<const char*>{"3", "b3"},
                              std::initializer_list<const char*>{"7", "b7", "bb7"}}) {
        int semitones = 0;
        if (!HasTone(chord, names, semitones)) continue;
        const int pitch = (chord.root + semitones) % 12;
        EXPECT_NE(std::find(sounding.begin(), sounding.end(), pitch), sounding.end())
            << FretsText(grip) << " misses a third or seventh";
    }
}

TEST(SongGrips, TheHandMovesLessOnJazzProgressions) {
    const VoicingNeck neck = StandardGuitar();
    for (const char* name :
         {"autumn_cycle.cho", "rhythm_bb.cho", "minor_blues.cho", "turnarounds.cho"}) {
        SCOPED_TRACE(name);
        const SongSheet sheet = SheetOf(name);
        ASSERT_TRUE(sheet.unread.empty()) << UnreadText(sheet.unread);
        const int first = GripMovement(FirstGrips(sheet.chords, neck));
        const int chosen = sheet.grips.movement;
        // Integer form of chosen <= 0.6 * first: first grips that move 50 allow a chosen path
        // moving at most 30.
        EXPECT_LE(chosen * 10, first * 6) << "chosen " << chosen << ", first grips " << first;
        for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
            const SongChord& chord = sheet.chords[i];
            SCOPED_TRACE(chord.symbol);
            ASSERT_TRUE(chord.chord && sheet.grips.grips[i]);
            const std::vector<Voicing> page = FindVoicings(neck, *chord.chord);
            // The grip's rank on the chord's own voicing page, matched on its six frets, must lie
            // within the first kSongGripChoices, so the path never picks a grip from past the
            // first page.
            const int rank =
                RankOf(page, std::vector<int>(sheet.grips.grips[i]->frets.begin(),
                                              sheet.grips.grips[i]->frets.begin() + 6));
            EXPECT_GE(rank, 0);
            EXPECT_LT(rank, kSongGripChoices) << "off the first page";
            ExpectSoundsItsChord(*sheet.grips.grips[i], *chord.chord, neck);
        }
    }
}

// One fret-1 grip, then a choice between a free grip at fret 9 and a cost-100 grip at fret 1, an
// empty step and the fret-1 grip again; by default the worse grip wins over the jump, while with
// the second argument 1 the jump is cheap enough to take.
TEST(SongGrips, ThePathAvoidsAJumpThatCostsMoreThanAWorseGrip) {
    const auto grip = [](int position, int cost) {
        Voicing v;
        v.lowestFret = position;
        v.cost = cost;
        return v;
    };
    const std::vector<Voicing> one = {grip(1, 0)};
    const std::vector<Voicing> two = {grip(9, 0), grip(1, 100)};
    const std::vector<Voicing> none;
    const std::vector<std::span<const Voicing>> steps = {one, two, none, one};
    // The empty step gets -1 and does not break the path around it.
    EXPECT_EQ(ChooseGripPath(steps), (std::vector<int>{0, 1, -1, 0}));
    EXPECT_EQ(ChooseGripPath(steps, 1), (std::vector<int>{0, 0, -1, 0})) << "a cheap move is made";
    EXPECT_TRUE(ChooseGripPath({}).empty());
}

// The song's C comes from a {define} and must keep its frets and fingers and be marked as defined.
TEST(SongGrips, ADefineIsTheGripOfItsChord) {
    const SongSheet sheet = SheetOf("amazing_grace.cho");
    bool sawC = false;
    for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
        if (sheet.chords[i].symbol != "C") continue;
        sawC = true;
        ASSERT_TRUE(sheet.grips.grips[i]);
        EXPECT_EQ(FretsText(*sheet.grips.grips[i]), "x32010");
        EXPECT_TRUE(sheet.grips.defined[i]);
        EXPECT_EQ(sheet.fingers[i], (std::vector<int>{0, 3, 2, 0, 1, 0}));
    }
    EXPECT_TRUE(sawC);
    // Transposed two semitones, no chord is marked as defined, because the define belongs to the
    // key the file is written in.
    SongSettings up;
    up.transpose = 2;
    const SongSheet moved = SheetOf("amazing_grace.cho", up);
    EXPECT_TRUE(std::none_of(moved.grips.defined.begin(), moved.grips.defined.end(), [](bool d) {
        return d;
    })) << "a define holds in the file's own key";
}

TEST(SongGrips, SongChordsAreListedInSongOrder) {
    const SongSheet sheet = SheetOf("amazing_grace.cho");
    std::vector<std::string> symbols;
    for (const SongChord& chord : sheet.chords) symbols.push_back(chord.symbol);
    // The list keeps every chord in song order, including repeats, "N.C." and the unreadable "H7",
    // which also goes to sheet.unread.
    EXPECT_EQ(symbols,
              (std::vector<std::string>{"G", "G7", "C", "G", "G", "Em", "D", "G", "G7", "C", "G",
                                        "Em", "D7", "G", "N.C.", "H7", "C", "G"}));
    EXPECT_EQ(sheet.chords.front().line, 11);
    EXPECT_EQ(sheet.unread, std::vector<std::string>{"H7"});
    EXPECT_EQ(UnreadText({"H7", "Cx"}), "2 chords not read: H7, Cx");
    // Index 14 is "N.C." and index 15 the unread "H7"; neither gets a grip.
    EXPECT_TRUE(sheet.chords[14].noChord);
    EXPECT_FALSE(sheet.grips.grips[14]);
    EXPECT_FALSE(sheet.grips.grips[15]);
    // A slash bass already in the chord adds nothing (F# is the third of D), while Bb is added to
    // C as 10.
    EXPECT_EQ(ChordPitchClasses(Chord("D/F#")), (std::vector<int>{2, 6, 9}));
    EXPECT_EQ(ChordPitchClasses(Chord("C/Bb")), (std::vector<int>{0, 4, 7, 10}));
}

// With capo 3 each chord is played as the shape three semitones lower: Eb as C, Ab as F, Bb as G,
// Cm as Am; with capo 0 the symbol stands as written.
TEST(SongGrips, ASongInEbTakesCapoThreeWithOpenShapes) {
    SongSettings settings;
    settings.suggestCapo = true;
    const SongSheet sheet = SheetOf("eb_folk.cho", settings);
    EXPECT_EQ(sheet.capo, 3);
    EXPECT_EQ(ShapeText("Eb", sheet.key, 3), "C shape, sounds Eb");
    EXPECT_EQ(ShapeSymbol("Ab", sheet.key, 3), "F");
    EXPECT_EQ(ShapeSymbol("Bb", sheet.key, 3), "G");
    EXPECT_EQ(ShapeSymbol("Cm", sheet.key, 3), "Am");
    EXPECT_EQ(ShapeText("Eb", sheet.key, 0), "Eb");
    for (const std::optional<Voicing>& grip : sheet.grips.grips) {
        ASSERT_TRUE(grip);
        EXPECT_LE(grip->lowestFret, 6) << "shapes near the capo";
    }
}

// Songs in G, C and Am, with or without a {key} line, get no capo even when one is asked for.
TEST(SongGrips, SongsInOpenKeysKeepNoCapo) {
    SongSettings settings;
    settings.suggestCapo = true;
    for (const char* text : {"{key: G}\n[G]a [C]b [D7]c [Em]d [G]e\n",
                             "[C]a [F]b [G7]c [Am]d [C]e\n", "[Am]a [Dm]b [E7]c [Am]d\n"}) {
        SCOPED_TRACE(text);
        const SongSheet sheet =
            MakeSongSheet(ReadSong(text).song, DeliveredChords(), StandardGuitar(), settings);
        EXPECT_EQ(sheet.capo, 0);
    }
}

// Finger 0 means no finger: a muted or open string, or with a capo a string stopped at the capo
// fret; in the F barre the index lies on every string at fret 1.
TEST(SongGrips, FingersFollowTheFrets) {
    struct Case {
        std::vector<int> frets;
        int capo;
        std::vector<int> fingers;
    };
    const std::vector<Case> cases = {
        {{-1, 3, 2, 0, 1, 0}, 0, {0, 3, 2, 0, 1, 0}},
        {{1, 3, 3, 2, 1, 1}, 0, {1, 3, 4, 2, 1, 1}},   // the F barre
        {{-1, 1, 3, 3, 3, 1}, 0, {0, 1, 2, 3, 4, 1}},  // Bb: five fretted, the index across
        {{3, 5, 5, 4, 3, 3}, 3, {0, 2, 3, 1, 0, 0}},   // capo 3: open strings at the capo
        {{-1, -1, -1, -1, -1, -1}, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(GripFingers(c.frets, c.capo), c.fingers);
}

}  // namespace
}  // namespace tavlo::test
