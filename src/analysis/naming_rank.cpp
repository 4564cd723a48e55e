// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/naming_rank.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tavlo {

namespace {

// Points, one rule each.
constexpr int kMissingFifth = 4;
constexpr int kMissingTone = 12;
constexpr int kFifthInBass = 4;
constexpr int kThirdInBass = 5;
constexpr int kOtherBass = 6;
constexpr int kNoThird = 6;
constexpr int kSeventhWithoutFifth = 5;
constexpr int kUpperToneWithoutNinth = 2;
constexpr int kAlteration = 2;

// An interval name read as a degree and its accidentals: "b13" is degree 13,
// one flat (-1); "bb7" degree 7, -2; "#11" degree 11, +1.
struct Degree {
    int number = 0;
    int accidental = 0;

    // 1 to 7: the degree an octave lower when compound ("9" is a second).
    int Simple() const { return number > 7 ? number - 7 : number; }
    bool Is(int simple, int shift) const { return Simple() == simple && accidental == shift; }
};

Degree ReadDegree(std::string_view name) {
    Degree degree;
    std::size_t at = 0;
    for (; at < name.size() && (name[at] == 'b' || name[at] == 'B' || name[at] == '#'); ++at) {
        degree.accidental += name[at] == '#' ? 1 : -1;
    }
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        degree.number = degree.number * 10 + (name[at] - '0');
    }
    return degree;
}

// What a type holds, read once from its interval names.
struct TypeShape {
    std::array<Degree, kChordSlots> degrees{};
    int count = 0;
    bool majorThird = false;
    bool minorThird = false;
    bool fifth = false;  // any fifth: b5, 5 or #5
    bool sixthOrSeventh = false;
    bool ninth = false;  // any ninth
    bool upper = false;  // a natural eleventh or thirteenth
};

TypeShape ShapeOf(const ChordRecord& type) {
    TypeShape shape;
    for (std::size_t j = 0; j < kChordSlots; ++j) {
        if (type.Intervals[j].empty() || type.Semitones[j] < 0) continue;
        const Degree d = ReadDegree(type.Intervals[j]);
        shape.degrees[j] = d;
        ++shape.count;
        shape.majorThird |= d.Is(3, 0);
        shape.minorThird |= d.Is(3, -1);
        shape.fifth |= d.Simple() == 5;
        shape.sixthOrSeventh |= d.Simple() == 6 || d.Simple() == 7;
        shape.ninth |= d.number == 9;
        shape.upper |= (d.number == 11 || d.number == 13) && d.accidental == 0;
    }
    return shape;
}

// R1: each tone of the type that does not sound.
int MissingTonePoints(const ChordRecord& type, const TypeShape& shape, int root,
                      PitchMask sounding) {
    int points = 0;
    for (std::size_t j = 0; j < kChordSlots; ++j) {
        if (shape.degrees[j].number == 0) continue;
        const int pitchClass = Modulo12(type.Semitones[j] + root);
        if ((sounding & PitchBit(pitchClass)) != 0) continue;
        const Degree& d = shape.degrees[j];
        if (d.Is(5, 0)) {
            points += kMissingFifth;
            continue;
        }
        // An eleventh or thirteenth chord implies its ninth: players leave it out.
        if (!(d.number == 9 && d.accidental == 0 && shape.upper)) points += kMissingTone;
    }
    return points;
}

// R2: the bass as the tone of the type it sounds.
int BassPoints(const ChordRecord& type, const TypeShape& shape, int root, int bass) {
    if (bass == root) return 0;
    int simple = 0;
    for (std::size_t j = 0; j < kChordSlots; ++j) {
        if (shape.degrees[j].number == 0) continue;
        if (Modulo12(type.Semitones[j] + root) == bass) simple = shape.degrees[j].Simple();
    }
    if (simple == 5) return kFifthInBass;
    if (simple == 3) return kThirdInBass;
    return kOtherBass;
}

// R3 to R5: what the name itself says.
int NamePoints(const TypeShape& shape) {
    int points = 0;
    const bool third = shape.majorThird || shape.minorThird;
    if (shape.count >= 3 && !third) points += kNoThird;
    if (shape.sixthOrSeventh && !shape.fifth) points += kSeventhWithoutFifth;
    bool seventh = false;
    for (const Degree& d : shape.degrees) seventh |= d.Simple() == 7 && d.number > 0;
    if (shape.upper && seventh && !shape.ninth) points += kUpperToneWithoutNinth;
    for (const Degree& d : shape.degrees) {
        if (d.Is(2, -1) || d.Is(2, 1) || d.Is(4, 1) || d.Is(6, -1)) {
            // b9, #9, #11, b13, only as upper tones: a b6 or #4 is the same pitch.
            if (d.number > 7) points += kAlteration;
        }
        if (d.Is(5, -1) && shape.majorThird) points += kAlteration;
        if (d.Is(5, 1) && shape.minorThird) points += kAlteration;
    }
    return points;
}

}  // namespace

int NamingCost(const ChordRecord& type, int root, PitchMask sounding, int bass, bool bassHeard) {
    const TypeShape shape = ShapeOf(type);
    const int bassPoints = bassHeard ? BassPoints(type, shape, root, bass) : 0;
    return MissingTonePoints(type, shape, root, sounding) + bassPoints + NamePoints(shape);
}

}  // namespace tavlo
