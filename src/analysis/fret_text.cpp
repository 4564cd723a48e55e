// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fret_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "analysis/voicing_chord.h"
#include "base/quoted.h"
#include "library/instrument.h"
#include "library/octave_marks.h"
#include "library/open_strings.h"
#include "library/registers.h"

namespace tavlo {

namespace {

// Fewest names ParseNoteNames accepts; the upper bound is kMaxStrings.
constexpr int kMinNoteNames = 3;

// Only space and tab count as blanks, so any other whitespace, a newline included, stays inside a
// field and makes it unreadable.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsSeparator(char c) {
    return IsBlank(c) || c == ',';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Fields {
    std::vector<std::string_view> fields;
    std::string error;
};

// Splits at blanks and commas. A comma may stand alone or between blanks,
// but two commas in a row or a comma at either end leave a field empty,
// which is refused rather than guessed at.
Fields SplitFields(std::string_view text) {
    // Callers trim first, so the text starts on a field. An empty field can then only come from a
    // leading comma, or from two commas with only blanks between; ", " alone is one separator ("x
    // , 3" gives "x" and "3").
    Fields result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        if (end == pos) return {{}, "an empty entry between commas"};
        result.fields.push_back(text.substr(pos, end - pos));
        int commas = 0;
        while (end < text.size() && IsSeparator(text[end])) commas += text[end++] == ',' ? 1 : 0;
        if (commas > 1) return {{}, "an empty entry between commas"};
        // Trailing blanks were trimmed, so reaching the end right after one comma means the text
        // ended on that comma ("3,").
        if (commas == 1 && end == text.size()) return {{}, "a comma at the end"};
        pos = end;
    }
    return result;
}

// Any blank or comma selects the separated form; without one, the text is read in its compact
// form.
bool HasSeparator(std::string_view text) {
    for (char c : text) {
        if (IsSeparator(c)) return true;
    }
    return false;
}

// A fret number or "x"; writes the fret or returns the complaint.
std::string ReadFret(std::string_view field, int& fret) {
    // "x" or "X" marks a string not played.
    if (field == "x" || field == "X") {
        fret = kMutedFret;
        return {};
    }
    const char* last = field.data() + field.size();
    // from_chars for int accepts a leading '-', so "-1" would read as kMutedFret; the sign check
    // below refuses it, and ptr != last refuses trailing letters such as "3a".
    auto [ptr, ec] = std::from_chars(field.data(), last, fret);
    if (ec == std::errc::result_out_of_range) return "fret " + std::string(field) + " is too high";
    if (ec != std::errc() || ptr != last || field.front() == '-' || field.front() == '+') {
        return Quoted(field) + " is not a fret (write a fret number, or x for a string not played)";
    }
    return {};
}

FretText ReadFrets(const std::vector<std::string_view>& fields) {
    FretText result;
    for (std::string_view field : fields) {
        int fret = 0;
        std::string error = ReadFret(field, fret);
        if (!error.empty()) {
            // Stops at the first bad field; the string number is one more than the frets already
            // read, so the second field is "string 2".
            return {{}, "string " + std::to_string(result.frets.size() + 1) + ": " + error};
        }
        result.frets.push_back(fret);
    }
    return result;
}

// "DADGAD": each upper-case note letter starts a new name.
std::vector<std::string_view> SplitCompactNotes(std::string_view text) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // A new name starts before each upper-case A..G after the first character: "DADGAD" gives
        // six names, "G'CEA" gives "G'", "C", "E", "A", and "Bbb" stays whole because its b's are
        // lower case. Lower-case letters never split.
        if (i == text.size() || (text[i] >= 'A' && text[i] <= 'G')) {
            names.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return names;
}

// The "'" marks at the end of a note name, each an octave up.
std::size_t MarkCount(std::string_view name) {
    const std::size_t kept = name.find_last_not_of('\'');
    // "G''" keeps the G at index 0, so 3 - 0 - 1 = 2 marks; a name made only of marks counts its
    // whole length.
    return kept == std::string_view::npos ? name.size() : name.size() - kept - 1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Scientific pitch numbers the octave by the letter: "Cb4" is the B below
// C4 (B3) and "B#3" the C above B3 (C4). How many octaves a spelled note
// lies away from its letter's octave: -1, 0 or 1.
int OctaveCarry(std::string_view spelled) {
    int pitch = ReadNoteName(spelled.substr(0, 1));
    // Every character after the letter is taken as '#' (+1) or else as a flat (-1); the caller has
    // already had ReadNoteName accept these letters.
    for (char c : spelled.substr(1)) pitch += c == '#' ? 1 : -1;
    return pitch < 0 ? -1 : pitch / 12;
}

// Notes with octave numbers ("G4 C4 E4 A4") become the rising rule's marks
// and the first string's register, which together sound the same pitches.
NoteNamesText FitOctaveNumbers(std::vector<int> pitchClasses, const std::vector<int>& numbers,
                               const std::vector<std::string_view>& names) {
    const std::size_t count = pitchClasses.size();
    // How many octaves each string sounds above the rising rule, counted
    // from the first string's own: the first string is 0.
    Tuning unmarked;
    std::copy(pitchClasses.begin(), pitchClasses.end(), unmarked.Notes.begin());
    const auto rule = ComputeOpenStrings(unmarked, static_cast<int>(count)).pitch;
    std::vector<int> above(count, 0);
    for (std::size_t s = 1; s < count; ++s) {
        // Pitch above the first string's octave number: the octave difference times 12, plus this
        // string's pitch class.
        const int given = 12 * (numbers[s] - numbers[0]) + pitchClasses[s];
        above[s] = (given - rule[s]) / 12;  // exact: the pitch classes agree
    }
    const int lowest = *std::min_element(above.begin(), above.end());
    NoteNamesText result;
    for (std::size_t s = 0; s < count; ++s) {
        // When some string lies below the rule, lowest is negative and every mark is raised by the
        // same amount, so the lowest string gets mark 0 and the strings keep their distances.
        const int mark = above[s] - std::min(lowest, 0);
        if (mark > kMaxOctaveMark) {
            return {{},
                    Quoted(names[s]) + " lies more than two octaves above the strings below it",
                    {}};
        }
        result.octaves.push_back(mark);
    }
    // The register is checked after the marks, so a name too far above the strings below it is
    // reported first.
    if (numbers[0] < kLowestRegister || numbers[0] > kHighestRegister) {
        return {{},
                Quoted(names[0]) + ": the first string sounds in octave " +
                    std::to_string(kLowestRegister) + " to " + std::to_string(kHighestRegister),
                {}};
    }
    result.pitchClasses = std::move(pitchClasses);
    // The first string's number stands as given, even when the marks were raised.
    result.registerOctave = numbers[0];
    return result;
}

}  // namespace

FretText ParseFretText(std::string_view text) {
    // Trimming first keeps leading or trailing blanks from counting as separators.
    text = Trim(text);
    if (text.empty()) return {{}, "no frets given"};
    if (HasSeparator(text)) {
        Fields split = SplitFields(text);
        if (!split.error.empty()) return {{}, "frets with " + split.error};
        return ReadFrets(split.fields);
    }
    std::vector<std::string_view> characters;
    // Each character is one fret, so only 0..9 and x fit; "x1012" reads as five frets, 1, 0, 1 and
    // 2 among them.
    for (std::size_t i = 0; i < text.size(); ++i) characters.push_back(text.substr(i, 1));
    return ReadFrets(characters);
}

NoteNamesText ParseNoteNames(std::string_view text) {
    text = Trim(text);
    std::vector<std::string_view> names;
    if (HasSeparator(text)) {
        Fields split = SplitFields(text);
        if (!split.error.empty()) return {{}, "note names with " + split.error, {}};
        names = std::move(split.fields);
    } else if (!text.empty()) {
        names = SplitCompactNotes(text);
    }
    const int count = static_cast<int>(names.size());
    // Empty text yields no names, so it fails here with a count of 0.
    if (count < kMinNoteNames || count > kMaxStrings) {
        return {
            {},
            "give 3 to 6 note names, one per string from the lowest, not " + std::to_string(count),
            {}};
    }
    NoteNamesText result;
    std::vector<int> scientific;  // the octave numbers given
    for (std::string_view name : names) {
        const std::size_t marks = MarkCount(name);
        if (marks > static_cast<std::size_t>(kMaxOctaveMark)) {
            return {{}, Quoted(name) + " is raised by more than two octaves", {}};
        }
        std::string_view letters = name.substr(0, name.size() - marks);
        // A number is read only when there are no marks and the name is longer than one character;
        // only the last digit is taken, so octaves run 0..9, and "C10" leaves "C1" to fail as a
        // note name.
        const bool numbered = marks == 0 && letters.size() > 1 && IsDigit(letters.back());
        if (numbered) {
            scientific.push_back(letters.back() - '0');
            letters.remove_suffix(1);
        }
        const int pitchClass = ReadNoteName(letters);
        if (pitchClass < 0) {
            return {{}, Quoted(name) + " is not a note name (write C, C#, Db, ... B)", {}};
        }
        // Adjusted only after ReadNoteName accepted the letters: "Cb4" becomes octave 3, "B#3"
        // octave 4.
        if (numbered) scientific.back() += OctaveCarry(letters);
        result.pitchClasses.push_back(pitchClass);
        // With octave numbers these zeros are discarded; FitOctaveNumbers builds the octaves
        // again.
        result.octaves.push_back(static_cast<int>(marks));
    }
    if (scientific.empty()) return result;
    // A mix of numbered and unnumbered names is refused rather than fitted.
    if (scientific.size() != names.size()) {
        return {{}, "give an octave number on every note or on none (\"G4 C4 E4 A4\")", {}};
    }
    return FitOctaveNumbers(std::move(result.pitchClasses), scientific, names);
}

std::string CheckFrets(const std::vector<int>& frets, int stringCount, int highestFret, int capo) {
    const int count = static_cast<int>(frets.size());
    if (count != stringCount) {
        std::string problem = "expected " + std::to_string(stringCount) +
                              " frets, one per string from the lowest, got " +
                              std::to_string(count);
        // More frets than strings often comes from the compact form splitting "10" into two frets.
        if (count > stringCount) problem += " (separate frets above 9 by blanks or commas)";
        return problem;
    }
    for (int s = 0; s < count; ++s) {
        const int fret = frets[static_cast<std::size_t>(s)];
        const std::string where = " on string " + std::to_string(s + 1);
        if (fret > highestFret) {
            return "fret " + std::to_string(fret) + where + " lies beyond the last fret (" +
                   std::to_string(highestFret) + ")";
        }
        // Muted strings skip this test; an open string (fret 0) under a capo at 2 is refused and
        // must be written as 2.
        if (fret != kMutedFret && fret < capo) {
            return "fret " + std::to_string(fret) + where + " lies below the capo at fret " +
                   std::to_string(capo) +
                   " (frets count from the nut: a string open at the capo is " +
                   std::to_string(capo) + ")";
        }
    }
    // Empty means every fret passed both tests.
    return {};
}

}  // namespace tavlo
