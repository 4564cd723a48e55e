// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Naming the fingered chord: the result list, the selected chord, its spelling.

#include <array>

#include "theory/player_spelling.h"

namespace tavlo {

struct Tavlo;

// The roots as players write them in the template's key and mode (the key
// alone without a mode), a typed root as typed; nothing while the option is
// off, when every root keeps its sharp name.
const RootSpellings* PlayerRootSpellings(Tavlo& tavlo);

inline constexpr std::array<const char*, 5> kMatchModeTexts = {
    "Match exactly", "Match loosely", "Match very loosely", "Match bass as root",
    "Match as players name it"};

// Fills ScanResults: per entry ChordIndex, Root, Name, Description and the
// pitch class of each chord note in Semitones. An entry's interval names are
// those of Chords[ChordIndex]; SelectedChord carries them with its spellings.
void ScanChord(Tavlo& tavlo);
// The first step of ScanChord alone: ScanResults and ScanResultCount, with no
// selection, spelling or view touched. The scan benchmark times it apart.
void ListScanResults(Tavlo& tavlo);
// ScanChord, then the fingerboard and the chord views redraw, in this order.
void ScanAndRedraw(Tavlo& tavlo);
void UpdateChordScanLst(Tavlo& tavlo);
void UpdateChordScanResult(Tavlo& tavlo);
void UpdateScanModeList(Tavlo& tavlo);

// The user's (or the program's) choice in the result list and the match-mode list.
void OnScanResultChosen(Tavlo& tavlo, int index);
void OnScanModeChosen(Tavlo& tavlo, int index);

}  // namespace tavlo
