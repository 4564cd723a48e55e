#include "analysis/voicing_chord.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/quoted.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

constexpr int kPitchClasses = 12;

int PitchClassOf(int semitones) {
    return ((semitones % kPitchClasses) + kPitchClasses) % kPitchClasses;
}

bool IsListSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsListSeparator(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsListSeparator(text.back())) text.remove_suffix(1);
    return text;
}

// Adds a tone unless its pitch class is already in the chord: a chord book
// names each sounding pitch class once.
void AddTone(std::vector<ChordTone>& tones, int semitones, std::string name) {
    for (const ChordTone& tone : tones) {
        if (PitchClassOf(tone.semitones) == PitchClassOf(semitones)) return;
    }
    tones.push_back({semitones, std::move(name)});
}

std::vector<ChordTone> TypeTones(const ChordRecord& type) {
    std::vector<ChordTone> tones{{0, "1"}};
    for (int k = 0; k < kChordSlots; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (type.Intervals[slot].empty() || type.Semitones[slot] < 0) continue;
        AddTone(tones, type.Semitones[slot], type.Intervals[slot]);
    }
    return tones;
}

unsigned TonesMask(const std::vector<ChordTone>& tones) {
    unsigned mask = 0;
    for (const ChordTone& tone : tones) mask |= 1u << PitchClassOf(tone.semitones);
    return mask;
}

// The longest type name that the text begins with and that is followed by
// nothing or by a slash; nullptr when none is.
const ChordRecord* LongestTypeAt(std::string_view rest, const ChordLibrary& library) {
    const ChordRecord* best = nullptr;
    for (int i = 0; i < library.ChordCount && i < kMaxChords; ++i) {
        const ChordRecord& type = library.Chords[static_cast<std::size_t>(i)];
        if (!rest.starts_with(type.Name)) continue;
        const std::string_view after = rest.substr(type.Name.size());
        if (!after.empty() && after.front() != '/') continue;
        if (best == nullptr || type.Name.size() > best->Name.size()) best = &type;
    }
    return best;
}

// Root spelled with `rootLength` characters, the rest a type name and an
// optional bass. Returns false when this split does not read.
bool ReadSplit(std::string_view text, std::size_t rootLength, const ChordLibrary& library,
               VoicingChord& chord) {
    const int root = ReadNoteName(text.substr(0, rootLength));
    if (root < 0) return false;
    const std::string_view rest = text.substr(rootLength);
    const ChordRecord* type = LongestTypeAt(rest, library);
    if (type == nullptr) return false;
    const std::string_view after = rest.substr(type->Name.size());
    int bass = -1;
    if (!after.empty()) {
        bass = ReadNoteName(after.substr(1));
        if (bass < 0) return false;
    }
    chord = {root, TypeTones(*type), bass};
    return true;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsListSeparator(text[pos])) ++pos;
        std::size_t end = pos;
        while (end < text.size() && !IsListSeparator(text[end])) ++end;
        if (end > pos) items.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return items;
}

std::vector<ChordTone> PlainTones(const std::vector<int>& aboveRoot) {
    std::vector<ChordTone> tones;
    for (int semitones : aboveRoot) {
        tones.push_back({semitones, IntervalTable()[static_cast<std::size_t>(semitones)]});
    }
    return tones;
}

// The tones of the first library type that holds exactly these pitch classes.
std::vector<ChordTone> NamedTones(const std::vector<int>& aboveRoot, const ChordLibrary& library) {
    std::vector<ChordTone> plain = PlainTones(aboveRoot);
    const unsigned wanted = TonesMask(plain);
    for (int i = 0; i < library.ChordCount && i < kMaxChords; ++i) {
        std::vector<ChordTone> tones = TypeTones(library.Chords[static_cast<std::size_t>(i)]);
        if (TonesMask(tones) == wanted) return tones;
    }
    return plain;
}

}  // namespace

int ReadNoteName(std::string_view text) {
    static constexpr std::array<int, 7> kLetterPitch = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text.size() > 3) return -1;
    char letter = text.front();
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return -1;
    int pitch = kLetterPitch[static_cast<std::size_t>(letter - 'A')];
    const std::string_view accidentals = text.substr(1);
    for (char c : accidentals) {
        if (c != accidentals.front()) return -1;  // "#b" is no spelling
        if (c == '#') {
            ++pitch;
        } else if (c == 'b') {
            --pitch;
        } else {
            return -1;
        }
    }
    return PitchClassOf(pitch);
}

VoicingChordReading ReadChordName(std::string_view text, const ChordLibrary& library) {
    text = Trim(text);
    VoicingChordReading reading;
    // "Bb" may be the root B flat or the root B with a type beginning with
    // "b"; the longer root spelling is tried first.
    for (std::size_t rootLength = std::min<std::size_t>(3, text.size()); rootLength >= 1;
         --rootLength) {
        if (ReadSplit(text, rootLength, library, reading.chord)) return reading;
    }
    reading.error = text.empty() ? "no chord given"
                                 : Quoted(text) +
                                       " is not a chord name: write a root A to G (with # or b) "
                                       "followed by a chord type of Chords.dat, as in \"C\", "
                                       "\"Am7\" or \"F#m7b5\", or give its notes with the root "
                                       "first, as in \"C E G Bb\"";
    return reading;
}

VoicingChordReading ReadChordNotes(std::string_view text, const ChordLibrary& library) {
    VoicingChordReading reading;
    const std::vector<std::string_view> names = SplitList(text);
    std::vector<int> aboveRoot;
    int root = -1;
    for (std::string_view name : names) {
        const int pitchClass = ReadNoteName(name);
        if (pitchClass < 0) {
            reading.error = Quoted(name) + " is not a note name (write C, C#, Db, ... B)";
            return reading;
        }
        if (root < 0) root = pitchClass;
        const int semitones = PitchClassOf(pitchClass - root);
        if (std::find(aboveRoot.begin(), aboveRoot.end(), semitones) == aboveRoot.end()) {
            aboveRoot.push_back(semitones);
        }
    }
    if (aboveRoot.size() < 2) {
        reading.error = "give at least two different notes, the root first, as in \"C E G\"";
        return reading;
    }
    std::sort(aboveRoot.begin(), aboveRoot.end());
    reading.chord = {root, NamedTones(aboveRoot, library), -1};
    return reading;
}

VoicingChord ChordOfType(int root, const ChordRecord& type) {
    return {PitchClassOf(root), TypeTones(type), -1};
}

VoicingChordReading ReadVoicingChord(std::string_view text, const ChordLibrary& library) {
    const std::string_view trimmed = Trim(text);
    const bool isList = std::any_of(trimmed.begin(), trimmed.end(), IsListSeparator);
    return isList ? ReadChordNotes(trimmed, library) : ReadChordName(trimmed, library);
}

}  // namespace tavlo
