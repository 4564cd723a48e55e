// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/note_names.h"

#include <cstddef>

#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// The degree fixes a tone's letter and the semitones fix its accidentals. IntervalRow also accepts
// the compound name for the same row.
struct SimpleInterval {
    const char* name;
    const char* compoundName;  // the same interval an octave higher
    int degree;
    int semitones;
};

// The simple intervals in table order; the unison has no compound name.
constexpr std::array<SimpleInterval, 16> kSimpleIntervals = {{
    {"1", "", 1, 0},
    {"b2", "b9", 2, 1},
    {"2", "9", 2, 2},
    {"#2", "#9", 2, 3},
    {"b3", "b10", 3, 3},
    {"3", "10", 3, 4},
    {"4", "11", 4, 5},
    {"#4", "#11", 4, 6},
    {"b5", "b12", 5, 6},
    {"5", "12", 5, 7},
    {"#5", "#12", 5, 8},
    {"b6", "b13", 6, 8},
    {"6", "13", 6, 9},
    {"bb7", "bb14", 7, 9},
    {"b7", "b14", 7, 10},
    {"7", "14", 7, 11},
}};

// These arrays run in parallel: index k gives a letter and the pitch class of its natural, so E is
// index 2 with pitch 4.
constexpr std::array<char, 7> kLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> kNaturalPitch = {0, 2, 4, 5, 7, 9, 11};

// Any character other than the seven capitals falls back to index 0, the letter C.
int LetterIndex(char letter) {
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
        if (kLetters[k] == letter) return static_cast<int>(k);
    }
    return 0;
}

// Adding 12 after % turns negative remainders into 0..11, so -1 gives 11.
int Modulo12(int value) {
    return ((value % 12) + 12) % 12;
}

// The letter is fixed by the degree, the accidentals by the distance. Worked
// case: a major third (degree 3, 4 semitones) above D# must be an F of some
// kind; F is 5 - 3 = 2 semitones too low, so it becomes F##.
std::string IntervalSpelling(std::string_view root, int degree, int semitones) {
    // root[0] is read without a check, so the root must not be empty.
    int rootLetter = LetterIndex(root[0]);
    int rootPitch = kNaturalPitch[static_cast<std::size_t>(rootLetter)];
    // Every character after the letter that is not '#' counts as a flat.
    for (char accidental : root.substr(1)) rootPitch += accidental == '#' ? 1 : -1;
    auto letter = static_cast<std::size_t>((rootLetter + degree - 1) % 7);
    int shift = Modulo12(rootPitch + semitones - kNaturalPitch[letter]);
    // The distance is folded into -5..6: 11 becomes -1, one flat.
    if (shift > 6) shift -= 12;
    std::string name(1, kLetters[letter]);
    name.append(static_cast<std::size_t>(shift < 0 ? -shift : shift), shift < 0 ? 'b' : '#');
    return name;
}

// The sounding pitch is named with naturals and sharps, whatever the root's spelling: 3 semitones
// above Db (pitch 1) is 4, so "E".
std::string EnharmonicSpelling(std::string_view root, int semitones) {
    int rootPitch = kNaturalPitch[static_cast<std::size_t>(LetterIndex(root[0]))];
    for (char accidental : root.substr(1)) rootPitch += accidental == '#' ? 1 : -1;
    return LookupNoteName(Modulo12(rootPitch + semitones));
}

using NoteTable = std::array<std::array<std::string, 17>, 31>;

// Row 0 holds the root itself, and interval k fills rows 2k-1 and 2k. For b2 above C, row 1 holds
// "Db" (letter D, shift 1 - 2 = -1) and row 2 holds "C#".
NoteTable BuildNoteLookupTable() {
    NoteTable table;
    for (std::size_t column = 0; column < kRootSpellings.size(); ++column) {
        std::string_view root = kRootSpellings[column];
        table[0][column] = root;
        for (std::size_t k = 1; k < kSimpleIntervals.size(); ++k) {
            const SimpleInterval& interval = kSimpleIntervals[k];
            table[2 * k - 1][column] = IntervalSpelling(root, interval.degree, interval.semitones);
            table[2 * k][column] = EnharmonicSpelling(root, interval.semitones);
        }
    }
    return table;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Only ASCII capitals are lowered.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

// Case is ignored, so "db" finds the "Db" column; an unknown spelling gives -1.
int RootColumn(std::string_view rootName) {
    for (std::size_t column = 0; column < kRootSpellings.size(); ++column) {
        if (EqualsIgnoringCase(kRootSpellings[column], rootName)) return static_cast<int>(column);
    }
    return -1;
}

// Index into kSimpleIntervals, or -1 for a name the table does not hold.
int IntervalRow(std::string_view intervalName) {
    for (std::size_t k = 0; k < kSimpleIntervals.size(); ++k) {
        const SimpleInterval& interval = kSimpleIntervals[k];
        if (EqualsIgnoringCase(interval.name, intervalName)) return static_cast<int>(k);
        // Skipping k = 0 keeps the unison's empty compound name from matching an empty name.
        if (k > 0 && EqualsIgnoringCase(interval.compoundName, intervalName)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace

const NoteTable& NoteLookupTable() {
    // Built on the first call and kept for every later call.
    static const NoteTable table = BuildNoteLookupTable();
    return table;
}

std::string LookupIntervalNote(std::string_view intervalName, std::string_view rootName,
                               bool enharmonic) {
    if (intervalName.empty()) return "";
    int row = IntervalRow(intervalName);
    int column = RootColumn(rootName);
    if (row < 0 || column < 0) return "?";
    // For b3 (row 4) above C, the interval spelling is in table row 7 ("Eb") and the enharmonic
    // spelling in row 8 ("D#"); the unison has only row 0.
    std::size_t tableRow = row == 0 ? 0 : static_cast<std::size_t>(2 * row - (enharmonic ? 0 : 1));
    return NoteLookupTable()[tableRow][static_cast<std::size_t>(column)];
}

std::string SpellIntervalAbove(std::string_view intervalName, std::string_view rootName) {
    if (intervalName.empty()) return "";
    const int row = IntervalRow(intervalName);
    // Only the first character is checked, so roots outside kRootSpellings are accepted as well.
    if (row < 0 || rootName.empty() || rootName[0] < 'A' || rootName[0] > 'G') return "?";
    const SimpleInterval& interval = kSimpleIntervals[static_cast<std::size_t>(row)];
    // The spelling is computed rather than looked up, so any root works: b3 above Cb gives letter
    // E, with shift -1 + 3 - 4 = -2, which yields "Ebb".
    return IntervalSpelling(rootName, interval.degree, interval.semitones);
}

}  // namespace tavlo
