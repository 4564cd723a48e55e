// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_key.h"

#include <array>
#include <cctype>

namespace tavlo {

namespace {

int Modulo(int value, int base) {
    return ((value % base) + base) % base;
}

// The major keys by tonic pitch class, as key signatures spell them; the
// tonic 6 is F# or Gb, chosen by the caller.
constexpr std::array<SpelledNote, 12> kMajorTonics = {{
    {0, 0},
    {1, -1},
    {1, 0},
    {2, -1},
    {2, 0},
    {3, 0},
    {3, 1},
    {4, 0},
    {5, -1},
    {5, 0},
    {6, -1},
    {6, 0},
}};
// Minor keys: Ebm (six flats) rather than D#m, G#m and C#m rather than Abm and Dbm.
constexpr std::array<SpelledNote, 12> kMinorTonics = {{
    {0, 0},
    {0, 1},
    {1, 0},
    {2, -1},
    {2, 0},
    {3, 0},
    {3, 1},
    {4, 0},
    {4, 1},
    {5, 0},
    {6, -1},
    {6, 0},
}};

// Sharps (above zero) or flats of each major key's signature, by the tonic's
// letter and accidental: the circle of fifths.
int MajorSignature(const SpelledNote& tonic) {
    // Natural letters C D E F G A B: 0 2 4 -1 1 3 5; a sharp adds seven, a flat takes seven.
    constexpr std::array<int, 7> kNatural = {0, 2, 4, -1, 1, 3, 5};
    return kNatural[static_cast<std::size_t>(tonic.letter)] + 7 * tonic.accidental;
}

bool MinorSuffix(std::string_view suffix) {
    if (suffix.starts_with("maj") || suffix.starts_with("ma") || suffix.starts_with("M")) {
        return false;
    }
    return suffix.starts_with("m") || suffix.starts_with("-");
}

}  // namespace

int KeySignature(const SongKey& key) {
    if (!key.minor) return MajorSignature(key.tonic);
    // The relative major lies a minor third up, two letters on.
    SpelledNote major{(key.tonic.letter + 2) % 7, 0};
    major.accidental =
        Modulo(key.tonic.PitchClass() + 3 - SpelledNote{major.letter, 0}.PitchClass() + 6, 12) - 6;
    return MajorSignature(major);
}

std::optional<SongKey> ReadKey(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t length = 0;
    const std::optional<SpelledNote> tonic = ReadSpelledNote(text, length);
    if (!tonic) return std::nullopt;
    std::string rest(text.substr(length));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    if (rest.empty() || rest == "maj" || rest == "major") return SongKey{*tonic, false};
    if (rest == "m" || rest == "min" || rest == "minor" || rest == "-")
        return SongKey{*tonic, true};
    return std::nullopt;
}

SongKey GuessKey(const std::vector<SymbolParts>& chords) {
    if (chords.empty()) return {};
    // Scale degrees of the major key and whether each degree's triad is minor.
    constexpr std::array<int, 7> kDegrees = {0, 2, 4, 5, 7, 9, 11};
    constexpr std::array<bool, 7> kMinorTriad = {false, true, true, false, false, true, true};
    int bestTonic = 0;
    int bestScore = -1;
    for (int tonic = 0; tonic < 12; ++tonic) {
        int score = 0;
        for (const SymbolParts& chord : chords) {
            const int degree = Modulo(chord.root.PitchClass() - tonic, 12);
            for (std::size_t d = 0; d < kDegrees.size(); ++d) {
                if (kDegrees[d] != degree) continue;
                score += 2 + (kMinorTriad[d] == MinorSuffix(chord.suffix) ? 1 : 0);
            }
        }
        for (const SymbolParts* end : {&chords.front(), &chords.back()}) {
            const int degree = Modulo(end->root.PitchClass() - tonic, 12);
            if ((degree == 0 && !MinorSuffix(end->suffix)) ||
                (degree == 9 && MinorSuffix(end->suffix))) {
                score += 3;
            }
        }
        if (score > bestScore) {
            bestScore = score;
            bestTonic = tonic;
        }
    }
    const SymbolParts& first = chords.front();
    const SymbolParts& last = chords.back();
    const auto isRelativeMinor = [&](const SymbolParts& chord) {
        return MinorSuffix(chord.suffix) && Modulo(chord.root.PitchClass() - bestTonic, 12) == 9;
    };
    const bool minor = isRelativeMinor(first) || isRelativeMinor(last);
    const int tonicPitch = minor ? Modulo(bestTonic + 9, 12) : bestTonic;
    // The chords' own spelling of the tonic, where one of them has it as root.
    for (const SymbolParts& chord : chords) {
        if (chord.root.PitchClass() == tonicPitch) return {chord.root, minor};
    }
    const auto& table = minor ? kMinorTonics : kMajorTonics;
    return {table[static_cast<std::size_t>(tonicPitch)], minor};
}

SongKey TransposedKey(const SongKey& key, int semitones) {
    const int pitch = Modulo(key.tonic.PitchClass() + semitones, 12);
    if (Modulo(semitones, 12) == 0) return key;
    SongKey moved{(key.minor ? kMinorTonics : kMajorTonics)[static_cast<std::size_t>(pitch)],
                  key.minor};
    if (!key.minor && pitch == 6 && KeySignature(key) < 0) moved.tonic = {4, -1};  // Gb
    return moved;
}

SpelledNote TransposeNote(const SpelledNote& note, const SongKey& from, const SongKey& to,
                          int semitones) {
    const int letterStep = Modulo(to.tonic.letter - from.tonic.letter, 7);
    const int pitch = Modulo(note.PitchClass() + semitones, 12);
    SpelledNote moved{(note.letter + letterStep) % 7, 0};
    moved.accidental = Modulo(pitch - SpelledNote{moved.letter, 0}.PitchClass() + 6, 12) - 6;
    if (moved.accidental >= -1 && moved.accidental <= 1) return moved;
    if (moved.accidental == 2 && note.accidental >= 2) return moved;
    if (moved.accidental == -2 && note.accidental <= -2) return moved;
    // A double sharp or flat the original did not have: the plain spelling,
    // sharps in a sharp key, flats in a flat one.
    const bool flats = KeySignature(to) < 0;
    for (int letter = 0; letter < 7; ++letter) {
        const int accidental = Modulo(pitch - SpelledNote{letter, 0}.PitchClass() + 6, 12) - 6;
        if (accidental == 0) return {letter, 0};
    }
    for (int letter = 0; letter < 7; ++letter) {
        const int accidental = Modulo(pitch - SpelledNote{letter, 0}.PitchClass() + 6, 12) - 6;
        if (accidental == (flats ? -1 : 1)) return {letter, accidental};
    }
    return moved;
}

std::string TransposeSymbol(std::string_view symbol, const SongKey& from, const SongKey& to,
                            int semitones) {
    std::optional<SymbolParts> parts = SplitSymbol(symbol);
    if (!parts || (Modulo(semitones, 12) == 0 && from == to)) return std::string(symbol);
    parts->root = TransposeNote(parts->root, from, to, semitones);
    if (parts->bass) parts->bass = TransposeNote(*parts->bass, from, to, semitones);
    return JoinSymbol(*parts);
}

}  // namespace tavlo
