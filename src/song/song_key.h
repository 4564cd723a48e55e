// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key of a song and chord symbols spelled in it. A transposition moves a
// root by the key's interval and by its letter distance, so a song in F moved
// up a tone reads in G throughout: Bb becomes C, F#o becomes G#o. A note that
// would need a double sharp or flat takes the plain spelling the new key's
// signature leans to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "song/symbol_parts.h"

namespace tavlo {

struct SongKey {
    SpelledNote tonic;
    bool minor = false;

    std::string Text() const { return tonic.Text() + (minor ? "m" : ""); }
    bool operator==(const SongKey&) const = default;
};

// "G", "Eb", "F#m", "Bbmin", "D minor"; nothing for text that names no key.
std::optional<SongKey> ReadKey(std::string_view text);

// The key that the chords imply: the major key whose scale and triads hold
// the most of them, leaning to the key of the first and last chord; minor
// when the song starts or ends on that key's sixth degree. C without chords.
SongKey GuessKey(const std::vector<SymbolParts>& chords);

// The key `semitones` above (or below) `key`, spelled as key signatures are:
// Eb rather than D#, F#m rather than Gbm; F# or Gb as the old key leans.
SongKey TransposedKey(const SongKey& key, int semitones);

// A note of a song in `from` moved to `to`, `semitones` apart.
SpelledNote TransposeNote(const SpelledNote& note, const SongKey& from, const SongKey& to,
                          int semitones);

// A chord symbol moved: its root and bass, the rest as written. A symbol
// that starts with no note ("N.C.", "H7") stays as written.
std::string TransposeSymbol(std::string_view symbol, const SongKey& from, const SongKey& to,
                            int semitones);

// Sharps above zero, flats below: the signature of the key (a minor key
// takes its relative major's).
int KeySignature(const SongKey& key);

}  // namespace tavlo
