// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chord symbol as a song writes it, cut into the parts a transposition
// moves: the root, the rest of the symbol, and a bass after a slash
// ("F#m7b5/C": "F#", "m7b5", "C"). The rest is kept as written.

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

// A note as written: a letter A to G and its sharps (+1 each) or flats (-1).
struct SpelledNote {
    int letter = 0;      // 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B
    int accidental = 0;  // -2 to +2

    int PitchClass() const;
    std::string Text() const;  // "F#", "Bb", "Ebb"
    bool operator==(const SpelledNote&) const = default;
};

struct SymbolParts {
    SpelledNote root;
    std::string suffix;  // "m7b5", "" for a major triad
    std::optional<SpelledNote> bass;
};

// Reads a note at the start of text ("C#", "Bb", "E"); also the signs # and
// b as Unicode sharps and flats. Sets `length` to the bytes read.
std::optional<SpelledNote> ReadSpelledNote(std::string_view text, std::size_t& length);

// The parts of a symbol, or nothing when it does not start with a note.
// A slash starts the bass only when a whole note follows it ("6/9" keeps its
// slash in the suffix).
std::optional<SymbolParts> SplitSymbol(std::string_view symbol);

std::string JoinSymbol(const SymbolParts& parts);

// "N.C.", "NC", "N.C": no chord is played.
bool IsNoChord(std::string_view symbol);

// A word that reads as a chord symbol without any chord library: a note, a
// suffix the symbol reader takes, and a bass. Tells a line of chords from a
// line of lyrics ("Am I blue" is lyrics; "Am  G7/B" is chords).
bool LooksLikeChord(std::string_view word);

}  // namespace tavlo
