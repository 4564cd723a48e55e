// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/player_spelling.h"

#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr std::array<char, 7> kLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> kNaturalPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr unsigned kMajorSteps = 0b1010'1011'0101;  // 0 2 4 5 7 9 11
constexpr unsigned kMinorSteps = 0b0101'1010'1101;  // 0 2 3 5 7 8 10

// Chromatic roots as (semitones above the key, degree they are written as):
// in a major key b2 b3 #4 b6 b7, in a minor key b2 3 b5 6 7.
constexpr std::array<std::pair<int, int>, 5> kMajorChromatic = {
    {{1, 2}, {3, 3}, {6, 4}, {8, 6}, {10, 7}}};
constexpr std::array<std::pair<int, int>, 5> kMinorChromatic = {
    {{1, 2}, {4, 3}, {6, 5}, {9, 6}, {11, 7}}};

int Mod12(int value) {
    return ((value % 12) + 12) % 12;
}

int Mod7(int value) {
    return ((value % 7) + 7) % 7;
}

// Accidentals that put `letter` on pitch class `pitch`: -6 .. 5.
int ShiftToReach(int pitch, int letter) {
    const int shift = Mod12(pitch - kNaturalPitch[static_cast<std::size_t>(letter)]);
    return shift > 6 ? shift - 12 : shift;
}

struct Spelled {
    int letter = 0;
    int shift = 0;

    std::string Text() const {
        std::string text(1, kLetters[static_cast<std::size_t>(letter)]);
        text.append(static_cast<std::size_t>(shift < 0 ? -shift : shift), shift < 0 ? 'b' : '#');
        return text;
    }
    // Cb, Fb, E#, B#: right in a scale, but no lead sheet roots a chord there.
    bool OnWhiteKey() const {
        return shift != 0 && Mod12(kNaturalPitch[static_cast<std::size_t>(letter)] + shift) ==
                                 kNaturalPitch[static_cast<std::size_t>(Mod7(letter + shift))];
    }
};

using Scale = std::array<Spelled, 7>;

// The seven steps spelled one letter each from the tonic's letter; nothing
// when a step would need two accidentals.
std::optional<Scale> SpellScale(int key, unsigned steps, int tonicLetter) {
    Scale scale;
    int degree = 0;
    for (int step = 0; step < 12; ++step) {
        if ((steps >> step & 1u) == 0) continue;
        const int letter = Mod7(tonicLetter + degree);
        const int shift = ShiftToReach(key + step, letter);
        if (shift < -1 || shift > 1) return std::nullopt;
        scale[static_cast<std::size_t>(degree++)] = {letter, shift};
    }
    return scale;
}

// Fewer accidentals first, then fewer of Cb Fb E# B#; on a tie the flat key
// (Gb major before F#, Eb minor before D#), as fake books write them.
int ScaleCost(const Scale& scale) {
    int cost = 0;
    for (const Spelled& note : scale) {
        cost += 4 * (note.shift != 0 ? 1 : 0) + (note.OnWhiteKey() ? 2 : 0) + (note.shift > 0);
    }
    return cost;
}

struct KeyScale {
    Scale scale;
    int tonicLetter = 0;
    bool flats = false;
};

std::optional<KeyScale> BestScale(int key, unsigned steps) {
    std::optional<KeyScale> best;
    int bestCost = 0;
    for (int letter = 0; letter < 7; ++letter) {
        const int shift = ShiftToReach(key, letter);
        if (shift < -1 || shift > 1) continue;
        const std::optional<Scale> scale = SpellScale(key, steps, letter);
        if (!scale) continue;
        const int cost = ScaleCost(*scale);
        if (best && cost >= bestCost) continue;
        // A key without sharps writes its other roots with flats, as C does.
        bool sharps = false;
        for (const Spelled& note : *scale) sharps |= note.shift > 0;
        best = KeyScale{*scale, letter, !sharps};
        bestCost = cost;
    }
    return best;
}

// A pitch class with the key's kind of accidental.
std::string PlainSpelling(int pitch, bool flats) {
    const std::string sharp = LookupNoteName(pitch);
    if (sharp.size() == 1 || !flats) return sharp;
    return LookupNoteName(pitch + 1).substr(0, 1) + "b";
}

}  // namespace

RootSpellings KeyRootSpellings(int key, unsigned modeSteps) {
    key = Mod12(key);
    modeSteps &= 0xFFFu;
    const bool minor = (modeSteps >> 3 & 1u) != 0 && (modeSteps >> 4 & 1u) == 0;
    const unsigned family = minor ? kMinorSteps : kMajorSteps;
    std::optional<KeyScale> chosen;
    if (std::popcount(modeSteps) == 7 && (modeSteps & 1u) != 0) {
        chosen = BestScale(key, modeSteps);
    }
    if (!chosen) chosen = BestScale(key, family);
    std::array<std::optional<Spelled>, 12> roots;
    for (const Spelled& note : chosen->scale) {
        const int pitch = Mod12(kNaturalPitch[static_cast<std::size_t>(note.letter)] + note.shift);
        if (!note.OnWhiteKey()) roots[static_cast<std::size_t>(pitch)] = note;
    }
    for (const auto& [semitones, degree] : minor ? kMinorChromatic : kMajorChromatic) {
        const int pitch = Mod12(key + semitones);
        if (roots[static_cast<std::size_t>(pitch)]) continue;
        const int letter = Mod7(chosen->tonicLetter + degree - 1);
        const Spelled note{letter, ShiftToReach(pitch, letter)};
        if (note.shift >= -1 && note.shift <= 1 && !note.OnWhiteKey()) {
            roots[static_cast<std::size_t>(pitch)] = note;
        }
    }
    RootSpellings spellings;
    for (int pitch = 0; pitch < 12; ++pitch) {
        const auto& root = roots[static_cast<std::size_t>(pitch)];
        spellings[static_cast<std::size_t>(pitch)] =
            root ? root->Text() : PlainSpelling(pitch, chosen->flats);
    }
    return spellings;
}

NoteText PlayerToneName(std::string_view intervalName, std::string_view rootName, bool strict) {
    const std::string name = SpellIntervalAbove(intervalName, rootName);
    if (name.size() < 3 || name == "?") return name;
    const bool flats = name[1] == 'b';
    const bool diminishedSeventh = intervalName == "bb7" || intervalName == "bb14" ||
                                   intervalName == "BB7" || intervalName == "BB14";
    if (flats && strict && diminishedSeventh) return name;
    int pitch = 0;
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
        if (kLetters[k] == name[0]) pitch = kNaturalPitch[k];
    }
    for (char accidental : std::string_view(name).substr(1)) pitch += accidental == '#' ? 1 : -1;
    return PlainSpelling(Mod12(pitch), flats);
}

}  // namespace tavlo
