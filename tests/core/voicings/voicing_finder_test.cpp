// SPDX-License-Identifier: GPL-3.0-or-later
// The grips of a chord: each playable and in the chord, none missed, none twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

// C++ keeps the sign of the dividend in %, so -1 % 12 is -1. Adding 12 and taking % 12 again folds
// any count, negative ones included, into 0..11, giving 11 here.
int PitchClassOf(int semitones) {
    return ((semitones % 12) + 12) % 12;
}

// Only the first stringCount slots of the fixed frets array are copied, so a found voicing
// compares equal to a vector of the neck's length.
std::vector<int> Frets(const Voicing& voicing) {
    return {voicing.frets.begin(), voicing.frets.begin() + voicing.stringCount};
}

// The rules of a grip written out plainly, to check the search against.
struct GripRules {
    // Both are held by reference: the neck and chord must outlive the rules object. In the test,
    // the case array and the loop's chord do.
    const VoicingNeck& neck;
    const VoicingChord& chord;
    // A grip fails when its highest and lowest frets above the capo differ by span or more.
    int span = kDefaultVoicingSpan;
    std::vector<std::string> mayGo;  // interval names a grip may leave out

    // A pitch class belongs if it is the requested bass or lies at root plus any tone's semitones.
    // A bass outside the tones therefore counts too, as in C/Bb.
    bool InChord(int pitchClass) const {
        if (pitchClass == chord.bass) return true;
        return std::any_of(chord.tones.begin(), chord.tones.end(), [&](const ChordTone& tone) {
            return PitchClassOf(chord.root + tone.semitones) == pitchClass;
        });
    }

    // Frets holds one entry per string, with -1 for a muted string. The grip passes only if every
    // sounding note is on the neck and in the chord, enough strings sound, the span fits, a hand
    // can finger it, the lowest pitch carries any requested bass, and each tone not named in mayGo
    // sounds.
    bool Playable(const std::vector<int>& frets) const {
        const int strings = static_cast<int>(frets.size());
        std::set<int> sounding;
        int soundingStrings = 0, lowest = 99, highest = 0, bassPitch = 999;
        std::vector<int> fromCapo;
        for (int s = 0; s < strings; ++s) {
            const int fret = frets[static_cast<std::size_t>(s)];
            // Frets are shifted so the capo acts as the nut for the hand model. With capo 2, fret
            // 4 becomes 2 and fret 2 becomes 0, an open string.
            fromCapo.push_back(fret < 0 ? -1 : fret - neck.capo);
            if (fret < 0) continue;
            if (fret < neck.capo || fret > neck.fretCount) return false;
            const int pitch = neck.openPitches[static_cast<std::size_t>(s)] + fret;
            if (!InChord(PitchClassOf(pitch))) return false;
            sounding.insert(PitchClassOf(pitch));
            ++soundingStrings;
            bassPitch = std::min(bassPitch, pitch);
            // Strings at the capo (or open) do not widen the span. In x32010 the fretted 3, 2 and
            // 1 give lowest 1 and highest 3.
            if (fret > neck.capo) {
                lowest = std::min(lowest, fret);
                highest = std::max(highest, fret);
            }
        }
        // On four strings or fewer every string must sound; on more, at least three must. A
        // ukulele grip with one string muted fails, and a guitar grip with four strings muted
        // fails.
        if (soundingStrings < (strings <= 4 ? strings : 3)) return false;
        // This lets at most span frets be covered, ends included. With span 4, frets 1..4 pass (4
        // - 1 = 3) and frets 1..5 fail (5 - 1 = 4).
        if (highest > 0 && highest - lowest >= span) return false;
        if (!FingerGrip(fromCapo)) return false;  // the hand model, checked on its own
        // A negative bass means none was asked for. Otherwise the lowest sounding pitch, not the
        // lowest string, must have that pitch class.
        if (chord.bass >= 0 && PitchClassOf(bassPitch) != chord.bass) return false;
        for (std::size_t i = 0; i < chord.tones.size(); ++i) {
            const bool sounds = sounding.count(PitchClassOf(chord.root + chord.tones[i].semitones));
            const bool mayBeLeftOut =
                std::find(mayGo.begin(), mayGo.end(), chord.tones[i].name) != mayGo.end();
            if (!sounds && !mayBeLeftOut) return false;
        }
        return true;
    }

    // Every way to set the strings: muted, or any fret from the capo up.
    std::set<std::vector<int>> AllPlayable() const {
        std::set<std::vector<int>> found;
        // Every string starts muted; the vector is as long as the neck has open pitches.
        std::vector<int> frets(neck.openPitches.size(), -1);
        // Depth first, each string tries muted and then every fret from the capo up. A six-string
        // neck with capo 0 and five frets gives 7^6 = 117649 vectors, each checked by Playable.
        std::function<void(std::size_t)> walk = [&](std::size_t s) {
            if (s == frets.size()) {
                if (Playable(frets)) found.insert(frets);
                return;
            }
            for (int fret = neck.capo - 1; fret <= neck.fretCount; ++fret) {
                // Fret capo - 1 stands for muted and is stored as -1, so the muted choice comes
                // once whatever the capo.
                frets[s] = fret < neck.capo ? -1 : fret;
                walk(s + 1);
            }
        };
        // The lambda captures found and frets by reference, so results collect in found. Being a
        // set, found keeps them sorted and without repeats.
        walk(0);
        return found;
    }
};

// The leave-out names are given by hand for each case, not read from TonesThatMayBeLeftOut, so the
// oracle does not share that rule with the search.
struct OracleCase {
    VoicingNeck neck;
    const char* chord;
    int span;
    std::vector<std::string> mayGo;
    const char* why;
};

// The search must list exactly the grips the brute-force rules accept, and each only once.
TEST(FindVoicings, ListsExactlyThePlayableGrips) {
    // The short necks keep the brute force small: with five frets, each of six strings has seven
    // choices.
    const VoicingNeck shortGuitar = {{4, 9, 14, 19, 23, 28}, 5, 0};
    const VoicingNeck shortGuitarCapo = {{4, 9, 14, 19, 23, 28}, 6, 2};
    // Two strings share an open pitch, so grips that differ only in which of the two is fretted
    // are still different vectors.
    const VoicingNeck balalaika = {{4, 4, 9}, 12, 0};
    const OracleCase cases[] = {
        {StandardUkulele(), "C", 4, {"5"}, "four strings: all sound"},
        {StandardUkulele(), "C9", 4, {"1", "5"}, "five notes on four strings: the root may go"},
        {StandardUkulele(), "Cmaj7", 6, {"5"}, "a wider span"},
        {shortGuitar, "C", 4, {"5"}, "guitar, first position"},
        {shortGuitar, "G7", 3, {"5"}, "a narrow span"},
        {shortGuitar, "Em11", 4, {"5", "9"}, "six notes: the fifth and ninth may go"},
        {shortGuitar, "D/F#", 4, {"5"}, "the bass asked for"},
        {shortGuitar, "C/Bb", 4, {"5"}, "a bass outside the chord"},
        {shortGuitarCapo, "D", 4, {"5"}, "capo at the second fret"},
        {balalaika, "Am", 4, {"5"}, "three strings, two tuned alike"},
    };
    for (const OracleCase& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + ": " + c.why);
        const VoicingChord chord = Chord(c.chord);
        const GripRules rules{c.neck, chord, c.span, c.mayGo};
        const std::vector<Voicing> voicings = FindVoicings(c.neck, chord, c.span);
        std::set<std::vector<int>> listed;
        for (const Voicing& v : voicings) {
            // insert's second member is false for a repeat. A grip listed twice fails here, before
            // the set comparison would hide it.
            EXPECT_TRUE(listed.insert(Frets(v)).second) << "listed twice: " << FretsText(v);
        }
        // Set equality means no playable grip is missed and none the rules reject is listed.
        EXPECT_EQ(listed, rules.AllPlayable());
        EXPECT_FALSE(listed.empty());
    }
}

TEST(FindVoicings, DescribesEachGrip) {
    const VoicingChord chord = Chord("C9");
    const std::vector<Voicing> voicings = FindVoicings(StandardGuitar(), chord);
    // RankOf gives a negative rank for a grip not in the list, hence the ASSERT before indexing.
    const int rank = RankOf(voicings, ParseFretText("x3233x").frets);
    ASSERT_GE(rank, 0);
    const Voicing& shell = voicings[static_cast<std::size_t>(rank)];
    EXPECT_EQ(shell.fingers, 3) << "a barre at fret 3 over the G and B strings";
    // The fretted strings of x3233x sit at frets 2 and 3, so the span counts both frets (3 - 2 + 1
    // = 2) and the lowest fret is 2.
    EXPECT_EQ(shell.span, 2);
    EXPECT_EQ(shell.lowestFret, 2);
    // C9 is C E G Bb D. The grip sounds C, E, Bb and D on the A, D, G and B strings, so only the
    // fifth, G, is missing.
    EXPECT_EQ(MissingToneNames(shell, chord), (std::vector<std::string>{"5"}));

    const std::vector<Voicing> em11 = FindVoicings(StandardGuitar(), Chord("Em11"));
    const int openRank = RankOf(em11, {0, 0, 0, 0, 0, 0});
    ASSERT_GE(openRank, 0) << "E A D G B E is Em11 without its ninth";
    // With nothing fretted the span is 0, as Playable's highest of 0 implies.
    EXPECT_EQ(em11[static_cast<std::size_t>(openRank)].span, 0);
    EXPECT_EQ(MissingToneNames(em11[static_cast<std::size_t>(openRank)], Chord("Em11")),
              (std::vector<std::string>{"9"}));
}

TEST(FindVoicings, CountsFretsFromTheNutWithACapo) {
    // The open C shape two frets up under a capo at 2 sounds D.
    const std::vector<Voicing> voicings = FindVoicings(StandardGuitar(2), Chord("D"));
    ASSERT_FALSE(voicings.empty());
    EXPECT_EQ(FretsText(voicings[0]), "x54232");
    for (const Voicing& v : voicings) {
        for (int s = 0; s < v.stringCount; ++s) {
            const int fret = v.frets[static_cast<std::size_t>(s)];
            // Frets count from the nut, so an open string under the capo reads 2, and no sounding
            // string reads below 2.
            EXPECT_TRUE(fret == -1 || fret >= 2) << FretsText(v);
        }
        EXPECT_GE(v.lowestFret, 2);
    }
}

TEST(FindVoicings, FindsNothingWithoutStringsOrFrets) {
    EXPECT_TRUE(FindVoicings({{}, 17, 0}, Chord("C")).empty());
    // A capo at the last fret leaves only the open strings A D G C E A.
    EXPECT_TRUE(FindVoicings(StandardGuitar(17), Chord("C#")).empty());
    // Among those pitches only G, C and E, on the third to fifth strings from the bass, belong to
    // C, so one grip remains. For C#, only E belongs.
    EXPECT_EQ(FindVoicings(StandardGuitar(17), Chord("C")).size(), 1u);
}

struct LeaveOutCase {
    const char* chord;
    int strings;
    std::vector<std::string> mayGo;
    const char* why;
};

TEST(TonesThatMayBeLeftOut, FollowsWhatPlayersLeaveOut) {
    const LeaveOutCase cases[] = {
        {"C", 6, {"5"}, "the fifth"},
        {"C7", 6, {"5"}, "the fifth of a seventh"},
        {"C9", 6, {"5"}, "a ninth alone stays"},
        {"C11", 6, {"5", "9"}, "the ninth under an eleventh"},
        {"C13", 6, {"5", "9"}, "the ninth under a thirteenth; no eleventh to leave"},
        {"C7b5", 6, {}, "an altered fifth stays"},
        {"C7#9", 6, {"5"}, "an altered ninth stays"},
        {"C13b9", 6, {"5"}, "an altered ninth stays under a thirteenth"},
        {"Cm11", 4, {"1", "5", "9"}, "six notes on four strings: the root too"},
        {"C9", 4, {"1", "5"}, "five notes on four strings"},
        {"C7", 4, {"5"}, "four notes on four strings: the root stays"},
        {"C/G", 6, {}, "the fifth asked for in the bass"},
        {"C5", 6, {}, "a power chord keeps its fifth"},
    };
    for (const LeaveOutCase& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + ": " + c.why);
        const VoicingChord chord = Chord(c.chord);
        // Bit i of the mask set means tone i may be left out.
        const unsigned mask = TonesThatMayBeLeftOut(chord, c.strings);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < chord.tones.size(); ++i) {
            // Names come out in the chord's tone order, which each expected list must follow; Cm11
            // on four strings gives 1, 5, 9.
            if ((mask & (1u << i)) != 0) names.push_back(chord.tones[i].name);
        }
        EXPECT_EQ(names, c.mayGo);
    }
}

}  // namespace
}  // namespace tavlo::test
