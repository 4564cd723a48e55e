// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord whose grips are looked for: a root, the tones above it with the
// names a chord book gives them, and, for a slash chord, the bass note.
// Read from a name as Tavlo writes it ("Cmaj7", "F#m7b5") or from its notes
// with the root first ("C E G Bb").

#include <string>
#include <string_view>
#include <vector>

#include "library/chord_record.h"

namespace tavlo {

struct ChordTone {
    int semitones = 0;  // above the root, may exceed 11 ("9" is 14)
    std::string name;   // interval name: "1", "b3", "5", "9", ...

    bool operator==(const ChordTone&) const = default;
};

struct VoicingChord {
    int root = 0;                  // pitch class
    std::vector<ChordTone> tones;  // the root ("1") first, one tone per pitch class
    int bass = -1;                 // pitch class the lowest note must sound, -1 = any

    bool operator==(const VoicingChord&) const = default;
};

struct VoicingChordReading {
    VoicingChord chord;
    std::string error;  // not empty: the text names no chord
    // The chord as Tavlo names it, the root spelled as given and the bass
    // after a slash ("Cmaj7" for "CM7", "C7" for "C E G Bb"); empty when no
    // chord type of the library has these notes.
    std::string name;
    std::string notes;     // the notes, spelled from the root: "C E G Bb"
    std::string rootText;  // the root as given: "Bb", "F#"
    std::string bassText;  // the bass note as given after "/" or in " ( )", or empty
    bool noChord = false;  // "N.C.", "NC": no chord, no tones, no error
};

// A note name: a letter A to G, then up to two sharps or two flats. Returns
// the pitch class, or -1 when the whole text is no note name.
int ReadNoteName(std::string_view text);

// A chord name: a root, then a chord-type name of the library as Tavlo
// writes it ("C", "Cmaj7", "Bbm7b5", "C6/9", the longest type name that
// fits winning) or a chord symbol in a common spelling ("CM7", "C-7", "Co7",
// "C7(#9)", see ReadChordSymbol). A trailing "/NOTE" or " (NOTE)", as Tavlo
// writes it, puts that note in the bass ("D/F#", "C (E)"). A symbol takes
// the library type with its notes, also without an unasked perfect fifth;
// with none, its own interval names.
VoicingChordReading ReadChordName(std::string_view text, const ChordLibrary& library);

// What a reading found, to stand after the text given: "" when the text is
// the name itself, the name ("Cmaj7") when it is another spelling, and the
// notes when no chord type has them ("C E G# B D (no chord type of Chords.dat
// has these notes)").
std::string ReadingFound(const VoicingChordReading& reading, std::string_view given);

// The name Tavlo writes for what a reading holds, its bass included: the root
// as given, the library type of all its notes, and a bass that is not the
// root in Tavlo's " (F#)" ("D/F#" is "D (F#)", "Am/G" is "Am7 (G)"); empty
// when no chord type has these notes.
std::string WrittenName(const VoicingChordReading& reading, const ChordLibrary& library);

// The pitch classes a reading holds, the root first and the bass last when
// it is no tone of the chord.
std::vector<int> ReadingPitchClasses(const VoicingChordReading& reading);

// Notes separated by blanks or commas, the root first: "C E G Bb". The tones
// take the names of the library's chord type that holds exactly these notes
// on that root ("C E G Bb D" is the ninth chord, D its "9"), otherwise the
// plain interval names of one octave.
VoicingChordReading ReadChordNotes(std::string_view text, const ChordLibrary& library);

// A chord type of the library on a root, as the chord template holds it.
VoicingChord ChordOfType(int root, const ChordRecord& type);

// Either form: a chord name first, then, for text with a blank or comma, a
// list of notes.
VoicingChordReading ReadVoicingChord(std::string_view text, const ChordLibrary& library);

}  // namespace tavlo
