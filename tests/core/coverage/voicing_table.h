// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voicing tables under tests/data: fingerings from chord books, each with
// the name a player gives it, and how a scan result is compared with that name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/chord_record.h"

namespace tavlo::test {

struct Voicing {
    std::string tuning;      // as Instrums.dat names it
    std::vector<int> frets;  // from the lowest string, -1 = not played
    std::string name;        // "C9", "Am/G"
    std::string source;      // "voicings_guitar.txt:12", for messages
};

// Reads a table: "[Tuning]" headers, then "FRETS NAME" lines; "#" starts a
// comment line. Frets are single characters ("x32010") or comma-separated.
std::vector<Voicing> ReadVoicingTable(const std::string& fileName);

// A chord name split into root pitch class, chord-type suffix and slash bass.
struct PlayerChord {
    int root = -1;
    std::string suffix;
    std::optional<int> bass;
};
std::optional<PlayerChord> ParsePlayerChord(std::string_view name);

// A type name without its omission marks: "9(no5)" names a C9 as a player
// calls it, with the tones that this grip leaves out.
std::string WithoutOmissions(std::string_view typeName);

// The library type whose notes a player's chord holds, omissions aside. A
// slash bass that is no tone of the chord adds itself (Am/G holds the notes
// of Am7). Empty when the library has no such type.
std::optional<std::string> PlayerChordType(const ChordLibrary& library, const PlayerChord& chord);

}  // namespace tavlo::test
