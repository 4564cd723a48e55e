#include "analysis/chord_tone_names.h"

#include <array>
#include <cstddef>

#include "theory/note_names.h"

namespace tavlo {

namespace {

struct SimpleInterval {
    int accidentals;  // -2 = "bb", -1 = "b", 0, 1 = "#"
    int degree;       // 1..7
};

// The simple intervals in the note table's order.
constexpr std::array<SimpleInterval, 16> kSimpleIntervals = {{
    {0, 1},   // 1
    {-1, 2},  // b2
    {0, 2},   // 2
    {1, 2},   // #2
    {-1, 3},  // b3
    {0, 3},   // 3
    {0, 4},   // 4
    {1, 4},   // #4
    {-1, 5},  // b5
    {0, 5},   // 5
    {1, 5},   // #5
    {-1, 6},  // b6
    {0, 6},   // 6
    {-2, 7},  // bb7
    {-1, 7},  // b7
    {0, 7},   // 7
}};

// Column of the note table for each pitch class: the sharp spellings among
// C, C#, Db, D, D#, Eb, E, F, F#, Gb, G, G#, Ab, A, A#, Bb, B.
constexpr std::array<std::size_t, 12> kSharpColumn = {0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16};

const std::string kEmpty;
const std::string kUnknown = "?";

// Reads "1".."14" without sign or leading zero; 0 for anything else.
int ReadDegree(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    int degree = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        degree = degree * 10 + (c - '0');
    }
    return degree;
}

}  // namespace

int SimpleIntervalIndex(std::string_view intervalName) {
    std::size_t i = 0;
    int flats = 0;
    int sharps = 0;
    while (i < intervalName.size() && (intervalName[i] == 'b' || intervalName[i] == 'B')) {
        ++flats;
        ++i;
    }
    while (i < intervalName.size() && intervalName[i] == '#') {
        ++sharps;
        ++i;
    }
    if (flats > 0 && sharps > 0) return -1;
    int degree = ReadDegree(intervalName.substr(i));
    // 9..14 are the second octave of 2..7; 8 and the unison have no other name.
    if (degree >= 9 && degree <= 14) degree -= 7;
    if (degree < 1 || degree > 7) return -1;
    int accidentals = sharps - flats;
    for (std::size_t k = 0; k < kSimpleIntervals.size(); ++k) {
        if (kSimpleIntervals[k].degree == degree &&
            kSimpleIntervals[k].accidentals == accidentals) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

const std::string& ChordToneName(std::string_view intervalName, int root, bool enharmonic) {
    if (intervalName.empty()) return kEmpty;
    int row = SimpleIntervalIndex(intervalName);
    if (row < 0 || root < 0 || root > 11) return kUnknown;
    std::size_t tableRow = row == 0 ? 0 : static_cast<std::size_t>(2 * row - (enharmonic ? 0 : 1));
    return NoteLookupTable()[tableRow][kSharpColumn[static_cast<std::size_t>(root)]];
}

}  // namespace tavlo
