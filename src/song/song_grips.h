// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grips chosen for a whole song. Each chord offers the first page of its
// ranked grips; among all the ways through the song, the one chosen costs
// least, where a grip costs its own rank penalty and each change of
// position (the lowest fretted fret) from one grip to the next costs a
// fixed amount per fret. Dynamic programming finds that way in time linear
// in the song's length (page size squared per chord).

#include <optional>
#include <span>
#include <vector>

#include "analysis/voicing_finder.h"
#include "song/chord_define.h"
#include "song/song_chords.h"

namespace tavlo {

// What a fret of hand movement weighs against the ranking's tenths of a
// point: six frets of jump outweigh a familiar open shape.
inline constexpr int kMovePenaltyPerFret = 25;

// The grips the song window offers for a chord: one page of the Voicings window.
inline constexpr int kSongGripChoices = 12;

// Where the hand is for a grip: its lowest fretted fret, or the capo's fret
// (the nut) when no string is fretted.
int GripPosition(const Voicing& grip);

// For each step, the index of the grip chosen among its choices. A step
// without choices is skipped: the movement runs past it.
std::vector<int> ChooseGripPath(const std::vector<std::span<const Voicing>>& choices,
                                int movePenalty = kMovePenaltyPerFret);

struct SongGrips {
    std::vector<std::optional<Voicing>>
        grips;                  // one per chord of the song; none for N.C. or unread
    std::vector<bool> defined;  // the grip is the file's {define}
    int cost = 0;               // the rank penalties and the movement's cost, summed
    int movement = 0;           // frets the hand moves over the song
};

// The whole song's grips on this neck. A {define} whose name is the chord's
// symbol and whose frets fit the neck is that chord's only grip.
SongGrips ChooseSongGrips(const std::vector<SongChord>& chords, const VoicingNeck& neck,
                          const std::vector<ChordDefine>& defines, int choices = kSongGripChoices);

// The movement summed over a sequence of grips, with no grip where a step has none.
int GripMovement(const std::vector<std::optional<Voicing>>& grips);

// Each chord's first grip alone, for comparison.
std::vector<std::optional<Voicing>> FirstGrips(const std::vector<SongChord>& chords,
                                               const VoicingNeck& neck);

// A grip from frets given from the nut; nothing when they do not fit the neck.
std::optional<Voicing> GripOfFrets(const std::vector<int>& frets, const VoicingNeck& neck);

}  // namespace tavlo
