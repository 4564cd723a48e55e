// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Naming a fingering: every chord type of the library that holds the sounding
// notes, on every root that fits, and the selected chord's spelling.

#include <array>
#include <string>

#include "analysis/fingering.h"
#include "analysis/pitch_set.h"
#include "analysis/string_notes.h"
#include "library/chord_record.h"
#include "theory/player_spelling.h"

namespace tavlo {

inline constexpr int kMaxScanResults = 101;
using ScanResultTable = std::array<ChordRecord, kMaxScanResults>;

// The match modes, in the order of the chord window's list.
inline constexpr int kMatchExactly = 0;
inline constexpr int kMatchVeryLoosely = 2;
inline constexpr int kMatchBassAsRoot = 3;
// Every name of "very loosely", the one a player would say first.
inline constexpr int kMatchAsPlayersNameIt = 4;

struct ScanSettings {
    int matchMode = 0;        // 0 exact, 1 loose, 2 very loose, 3 bass as root, 4 as named
    bool hideBass = false;    // no " (E)" after a name whose bass is not its root
    bool enharmonic = false;  // spell by enharmonic equivalents
    // Names as players write them: each root as spelled here, each tone from
    // it by interval without any double accidental (see PlayerToneName), so
    // `enharmonic` has no say. None: every root by its sharp name, each tone
    // from the note table as `enharmonic` chooses.
    const RootSpellings* roots = nullptr;
};

// Fills results with every chord type that fits: by size (every mode but
// "very loosely" stops at the first size that gives any), then by root from
// the bass upward, then in library order; returns how many. "As players name
// it" takes the names of "very loosely" in the order of NamingCost, equal
// costs in that order. Each entry holds
// ChordIndex, Root, Name, Description and the pitch class of each chord note
// in Semitones. A scan that finds more than the table holds keeps the first.
int ListChordNames(ChordLibrary& chords, const FingeredNotes& notes, const ScanSettings& settings,
                   ScanResultTable& results);

// The "..." of no chord.
void ClearSelectedChord(ChordRecord& chord);

// The result entry as a whole chord: its type's interval names and the note
// names they spell on its root.
// With roots, the notes are spelled as players write them (see ScanSettings).
void BuildSelectedChord(ChordLibrary& chords, const ChordRecord& entry, bool enharmonic,
                        ChordRecord& chord, const RootSpellings* roots = nullptr);

// "C = C major = C E G ", or "Cannot resolve chord name" without a chord.
void BuildStatusLine(const ChordRecord& chord, std::string& text);

// The chord the grip would be without the capo, as players name a capo
// shape: D with the capo at 2 is played as a "C" shape. Empty without a
// chord or a capo.
std::string CapoShapeName(const ChordLibrary& chords, const ChordRecord& chord, int capo,
                          const RootSpellings* roots = nullptr);

// Each played string is named as a tone of the chord, or by its plain name
// without one; its pitch class is set too. A string not played keeps its name.
void NameFingeredStrings(Fingering& fingering, const CurrentStrings& strings,
                         const ChordRecord* chord);

// "Missing intervals: " and, for each interval of the chord's type that is
// not sounding, a blank and its name; empty when nothing is missing.
void BuildMissingIntervals(const ChordLibrary& chords, const ChordRecord& chord, PitchMask sounding,
                           std::string& text);

}  // namespace tavlo
