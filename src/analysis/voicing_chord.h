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
};

// A note name: a letter A to G, then up to two sharps or two flats. Returns
// the pitch class, or -1 when the whole text is no note name.
int ReadNoteName(std::string_view text);

// A name as Tavlo writes it, root and chord-type name of the library:
// "C" (the major triad's name is empty), "Cmaj7", "Bbm7b5", "C6/9". A
// trailing "/NOTE" puts that note in the bass ("D/F#"). Where several type
// names fit, the longest wins, so "C6/9" is the six-nine chord on C.
VoicingChordReading ReadChordName(std::string_view text, const ChordLibrary& library);

// Notes separated by blanks or commas, the root first: "C E G Bb". The tones
// take the names of the library's chord type that holds exactly these notes
// on that root ("C E G Bb D" is the ninth chord, D its "9"), otherwise the
// plain interval names of one octave.
VoicingChordReading ReadChordNotes(std::string_view text, const ChordLibrary& library);

// A chord type of the library on a root, as the chord template holds it.
VoicingChord ChordOfType(int root, const ChordRecord& type);

// Either form: text with a blank or comma is a list of notes.
VoicingChordReading ReadVoicingChord(std::string_view text, const ChordLibrary& library);

}  // namespace tavlo
