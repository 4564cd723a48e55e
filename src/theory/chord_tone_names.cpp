// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/chord_tone_names.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Row of the note table for each spelling of a simple interval, by its
// accidentals ("bb", "b", none, "#") and its degree 1..7; -1 where no
// interval of that spelling exists (a "b4", a "#3").
constexpr int kNoRow = -1;
constexpr std::array<std::array<int, 8>, 4> kRowBySpelling = {{
    //   -   1       2       3       4       5       6       7
    {kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, 13},  // bb7
    {kNoRow, kNoRow, 1, 4, kNoRow, 8, 11, 14},                     // b2 b3 b5 b6 b7
    {kNoRow, 0, 2, 5, 6, 9, 12, 15},                               // 1 2 3 4 5 6 7
    {kNoRow, kNoRow, 3, kNoRow, 7, 10, kNoRow, kNoRow},            // #2 #4 #5
}};

// Column of the note table for each pitch class: the sharp spellings among
// C, C#, Db, D, D#, Eb, E, F, F#, Gb, G, G#, Ab, A, A#, Bb, B.
constexpr std::array<std::size_t, 12> kSharpColumn = {0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16};

const NoteText kEmpty;
const NoteText kUnknown = "?";

using NoteTexts = std::array<std::array<NoteText, 17>, 31>;

// The note table's names as NoteTexts, read on every scan.
const NoteTexts& NoteTextTable() {
    static const NoteTexts texts = [] {
        NoteTexts table;
        const auto& names = NoteLookupTable();
        for (std::size_t row = 0; row < table.size(); ++row) {
            for (std::size_t column = 0; column < table[row].size(); ++column) {
                table[row][column] = names[row][column];
            }
        }
        return table;
    }();
    return texts;
}

}  // namespace

const std::string& PitchClassName(int pitchClass) {
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> table;
        for (std::size_t p = 0; p < table.size(); ++p)
            table[p] = LookupNoteName(static_cast<int>(p));
        return table;
    }();
    return names[static_cast<std::size_t>(pitchClass)];
}

const NoteText& PitchClassText(int pitchClass) {
    static const std::array<NoteText, 12> texts = [] {
        std::array<NoteText, 12> table;
        for (std::size_t p = 0; p < table.size(); ++p) {
            table[p] = PitchClassName(static_cast<int>(p));
        }
        return table;
    }();
    return texts[static_cast<std::size_t>(pitchClass)];
}

int SimpleIntervalIndex(std::string_view intervalName) {
    const std::size_t size = intervalName.size();
    std::size_t i = 0;
    int flats = 0;
    int sharps = 0;
    for (; i < size && (intervalName[i] == 'b' || intervalName[i] == 'B'); ++i) ++flats;
    for (; i < size && intervalName[i] == '#'; ++i) ++sharps;
    if ((flats > 0 && sharps > 0) || flats > 2 || sharps > 1) return kNoRow;
    // The degree: "1" to "14" written plainly, nothing after it.
    auto digit = [&](std::size_t at) { return at < size ? intervalName[at] - '0' : -1; };
    int degree = digit(i);
    if (degree < 1 || degree > 9) return kNoRow;
    if (i + 1 < size) {
        int units = digit(i + 1);
        if (units < 0 || units > 9 || i + 2 != size) return kNoRow;
        degree = degree * 10 + units;
    }
    // 9..14 are the second octave of 2..7; 8 and the unison have no other name.
    if (degree >= 9 && degree <= 14) degree -= 7;
    if (degree > 7) return kNoRow;
    return kRowBySpelling[static_cast<std::size_t>(2 + sharps - flats)]
                         [static_cast<std::size_t>(degree)];
}

const NoteText& ChordToneName(std::string_view intervalName, int root, bool enharmonic) {
    if (intervalName.empty()) return kEmpty;
    return ChordToneNameOfRow(SimpleIntervalIndex(intervalName), root, enharmonic);
}

const NoteText& ChordToneNameOfRow(int row, int root, bool enharmonic) {
    if (row < 0 || row > 15 || root < 0 || root > 11) return kUnknown;
    static const NoteTexts& table = NoteTextTable();
    // The unison has one row; every other interval has its interval spelling
    // and its enharmonic spelling in two rows side by side. Looked up, not computed, as the
    // spelling choice differs from tone to tone.
    static constexpr auto kTableRow = [] {
        std::array<std::array<std::uint8_t, 16>, 2> rows{};
        for (std::size_t r = 1; r < 16; ++r) {
            rows[0][r] = static_cast<std::uint8_t>(2 * r - 1);
            rows[1][r] = static_cast<std::uint8_t>(2 * r);
        }
        return rows;
    }();
    const std::size_t tableRow = kTableRow[enharmonic ? 1 : 0][static_cast<std::size_t>(row) & 15u];
    return table[tableRow][kSharpColumn[static_cast<std::size_t>(root)]];
}

}  // namespace tavlo
