// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fingerings and tunings typed as text, as players write them: "x32010",
// "x 10 12 12 11 10", "E A D G B E".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

inline constexpr int kMutedFret = -1;

// One fret per string, lowest string first; kMutedFret for "x". When `error`
// is not empty the text was not understood and `frets` is empty.
struct FretText {
    std::vector<int> frets;
    std::string error;
};

// Frets written as single characters ("x32010", every fret 0..9 or x) or
// separated by blanks or commas ("x 10 12 12 11 10", "x,3,2,0,1,0").
FretText ParseFretText(std::string_view text);

// Pitch classes of note names such as "E A D G B E", "D,A,D,G,A,D" or
// "DADGAD", with sharps or flats ("C#", "Eb", "Bbb"). A trailing "'" marks a
// string an octave above the rising rule, "''" two: "G' C E A" is the
// ukulele's re-entrant tuning. Or every name carries its octave number, as in
// "G4 C4 E4 A4": the marks and the first string's register then follow from
// them.
struct NoteNamesText {
    std::vector<int> pitchClasses;
    std::string error;
    std::vector<int> octaves;                          // one per name, 0 without a mark
    std::optional<int> registerOctave = std::nullopt;  // given by octave numbers
};

NoteNamesText ParseNoteNames(std::string_view text);

// Checks a parsed fingering against the instrument it is played on: one fret
// per string, none beyond highestFret and none fretted below the capo (frets
// count from the nut, so a string open at the capo is written as the capo's
// fret). Returns the problem, or an empty text when the frets can be played.
std::string CheckFrets(const std::vector<int>& frets, int stringCount, int highestFret, int capo);

}  // namespace tavlo
