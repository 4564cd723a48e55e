// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicing_table.h"

#include <array>
#include <fstream>
#include <sstream>

#include "analysis/fret_text.h"

namespace tavlo::test {

namespace {

// "C", "F#", "Bb" at the front of the text: the pitch class and its length.
std::optional<std::pair<int, std::size_t>> ParseNote(std::string_view text) {
    // kLetters puts each natural letter at its semitone distance from C and leaves blanks at the
    // sharps, so the index that find returns is the pitch class itself: "E" is found at 4 and "F"
    // at 5.
    static constexpr std::string_view kLetters = "C D EF G A B";
    // A leading blank is refused here because find would otherwise match one of the blanks in
    // kLetters and return the pitch class of a sharp.
    if (text.empty() || text[0] == ' ') return std::nullopt;
    const std::size_t letter = kLetters.find(text[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    int pitch = static_cast<int>(letter);
    std::size_t length = 1;
    // Only one accidental is read, so in "C##" the second '#' stays in the text that follows; "Bb"
    // gives 11 - 1 = 10 with length 2.
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitch += text[1] == '#' ? 1 : -1;
        length = 2;
    }
    // Adding 12 before the modulo keeps flats of C in range: "Cb" is -1 + 12 = 11, and "B#" is 12
    // % 12 = 0.
    return std::pair{(pitch + 12) % 12, length};
}

// Copies the record's flags into a std::array so that two sets of pitch classes can be compared
// with ==, as PlayerChordType does.
std::array<bool, 12> ClassesOf(const ChordRecord& type) {
    std::array<bool, 12> classes{};
    for (std::size_t x = 0; x < classes.size(); ++x) classes[x] = type.PitchClasses[x];
    return classes;
}

// The complete type of that name (an omission type only stands in for one).
const ChordRecord* TypeNamed(const ChordLibrary& library, std::string_view name) {
    // Exact, case-sensitive comparison; the first type with that name wins, and nullptr means no
    // type has it.
    for (int k = 0; k < library.ChordCount; ++k) {
        const ChordRecord& type = library.Chords[static_cast<std::size_t>(k)];
        if (type.Name == name) return &type;
    }
    return nullptr;
}

}  // namespace

std::vector<Voicing> ReadVoicingTable(const std::string& fileName) {
    // A file that cannot be opened is not reported: the first getline fails and the result is
    // simply empty.
    std::ifstream in(std::string(TAVLO_TEST_DATA_DIR) + "/" + fileName);
    std::vector<Voicing> voicings;
    std::string tuning;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Every physical line is counted, blanks and comments included, so the source tag names
        // the line as it appears in the file.
        ++number;
        // Drops the CR of a CRLF ending so that such files give the same frets, names and tunings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // "[Guitar]" gives "Guitar"; without a ']' the npos - 1 length makes substr take the
            // rest of the line.
            tuning = line.substr(1, line.find(']') - 1);
            continue;
        }
        std::istringstream fields(line);
        std::string frets, name;
        // Fields are split on whitespace: a line with frets only leaves the name empty, and
        // anything after the name is ignored.
        fields >> frets >> name;
        // Each voicing takes the tuning of the latest header above it, which is empty before the
        // first header.
        voicings.push_back(
            {tuning, ParseFretText(frets).frets, name, fileName + ":" + std::to_string(number)});
    }
    return voicings;
}

std::optional<PlayerChord> ParsePlayerChord(std::string_view name) {
    const auto root = ParseNote(name);
    if (!root) return std::nullopt;
    PlayerChord chord;
    chord.root = root->first;
    std::string_view rest = name.substr(root->second);
    // Only the first slash is considered.
    const std::size_t slash = rest.find('/');
    // "6/9" is a suffix; a slash followed by a note name is a bass.
    if (slash != std::string_view::npos) {
        const auto bass = ParseNote(rest.substr(slash + 1));
        // The bass counts only when a note fills everything after the slash: "Am/G" gives bass 7
        // and suffix "m", while "C6/9" fails on "9" and keeps "6/9" as the suffix.
        if (bass && slash + 1 + bass->second == rest.size()) {
            chord.bass = bass->first;
            rest = rest.substr(0, slash);
        }
    }
    chord.suffix = std::string(rest);
    return chord;
}

std::string WithoutOmissions(std::string_view typeName) {
    std::string name(typeName);
    // The search starts again from the front after each erase, so "7(no3)(no5)" becomes "7"; a
    // "(no" with no closing parenthesis ends the loop and stays in the name.
    for (std::size_t at = name.find("(no"); at != std::string::npos; at = name.find("(no")) {
        const std::size_t close = name.find(')', at);
        if (close == std::string::npos) break;
        name.erase(at, close - at + 1);
    }
    return name;
}

std::optional<std::string> PlayerChordType(const ChordLibrary& library, const PlayerChord& chord) {
    // The suffix must name a library type exactly; otherwise the result is empty, whatever the
    // bass.
    const ChordRecord* type = TypeNamed(library, chord.suffix);
    if (type == nullptr) return std::nullopt;
    if (!chord.bass) return chord.suffix;
    // The bass as an interval above the root: for Am/G the root is 9 and the bass is 7, so (7 - 9
    // + 12) % 12 = 10.
    const auto bassInterval = static_cast<std::size_t>((*chord.bass - chord.root + 12) % 12);
    std::array<bool, 12> wanted = ClassesOf(*type);
    // A bass that is already a chord tone, as in C/E, leaves the type unchanged.
    if (wanted[bassInterval]) return chord.suffix;
    wanted[bassInterval] = true;
    for (int k = 0; k < library.ChordCount; ++k) {
        const ChordRecord& other = library.Chords[static_cast<std::size_t>(k)];
        // Only types without omission marks can match, and the first one whose set equals the
        // suffix's tones plus the bass is taken.
        if (WithoutOmissions(other.Name) == other.Name && ClassesOf(other) == wanted) {
            return other.Name;
        }
    }
    return std::nullopt;
}

}  // namespace tavlo::test
