// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_chord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "analysis/chord_symbol.h"
#include "base/quoted.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kPitchClasses = 12;

// Stays in 0 to 11 for negative input too: -3 gives 9.
int PitchClassOf(int semitones) {
    return ((semitones % kPitchClasses) + kPitchClasses) % kPitchClasses;
}

bool IsListSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

// Strips blanks, tabs and commas from both ends; TrimBlanks below strips spaces only.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsListSeparator(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsListSeparator(text.back())) text.remove_suffix(1);
    return text;
}

// Adds a tone unless its pitch class is already in the chord: a chord book
// names each sounding pitch class once.
void AddTone(std::vector<ChordTone>& tones, int semitones, std::string name) {
    // Compared by pitch class, so 14 matches 2, and the first name given for a pitch class is the
    // one kept.
    for (const ChordTone& tone : tones) {
        if (PitchClassOf(tone.semitones) == PitchClassOf(semitones)) return;
    }
    tones.push_back({semitones, std::move(name)});
}

std::vector<ChordTone> TypeTones(const ChordRecord& type) {
    // The root always comes first as "1"; a slot at 0 or 12 is then dropped as a repeat of it.
    std::vector<ChordTone> tones{{0, "1"}};
    for (int k = 0; k < kChordSlots; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // Slots without an interval name or with negative semitones hold no tone.
        if (type.Intervals[slot].empty() || type.Semitones[slot] < 0) continue;
        AddTone(tones, type.Semitones[slot], type.Intervals[slot]);
    }
    return tones;
}

unsigned TonesMask(const std::vector<ChordTone>& tones) {
    unsigned mask = 0;
    // Octaves fold onto one bit: 14 sets bit 2.
    for (const ChordTone& tone : tones) mask |= 1u << PitchClassOf(tone.semitones);
    return mask;
}

// ♯ and ♭ read as # and b.
std::string PlainAccidentals(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        // Both signs share their first two bytes; the third tells them apart, and at skips the two
        // bytes past the first.
        if (rest.starts_with("\xE2\x99\xAF") || rest.starts_with("\xE2\x99\xAD")) {
            plain += rest[2] == '\xAF' ? '#' : 'b';
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A name and its bass: "D/F#" or, as Tavlo writes it, "C (E)".
struct SplitName {
    std::string_view chord;
    std::string_view bassSuffix;  // "/F#" or " (E)" as given; empty without a bass
    // Pitch class of the bass, or -1 when none was split off.
    int bass = -1;
    std::string_view bassText;  // "F#" of either
};

// The parenthesis form is tried first, then the last slash; each counts only when something
// precedes it and what follows reads as a note name. "C (E)" gives chord "C" and suffix " (E)";
// "C6/9" and "C7(#9)" keep their whole text, since "9" and "#9" are no notes.
SplitName SplitBass(std::string_view text) {
    if (text.ends_with(")")) {
        const std::size_t open = text.rfind('(');
        if (open != std::string_view::npos && open > 0) {
            const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
            const int bass = ReadNoteName(inside);
            const std::string_view chord = TrimBlanks(text.substr(0, open));
            // The suffix starts where the trimmed chord ends, so it keeps the blank before the
            // parenthesis.
            if (bass >= 0) return {chord, text.substr(chord.size()), bass, inside};
        }
    }
    const std::size_t slash = text.rfind('/');
    if (slash != std::string_view::npos && slash > 0) {
        const std::string_view after = TrimBlanks(text.substr(slash + 1));
        const int bass = ReadNoteName(after);
        const std::string_view chord = TrimBlanks(text.substr(0, slash));
        if (bass >= 0) return {chord, text.substr(chord.size()), bass, after};
    }
    return {text, {}, -1, {}};
}

const ChordRecord* TypeNamed(std::string_view name, const ChordLibrary& library) {
    // An exact, case-sensitive match; the first type with the name wins, and the loop stops at
    // kMaxChords whatever ChordCount says.
    for (int i = 0; i < library.ChordCount && i < kMaxChords; ++i) {
        const ChordRecord& type = library.Chords[static_cast<std::size_t>(i)];
        if (type.Name == name) return &type;
    }
    return nullptr;
}

// Types compare by their pitch classes above the root, octaves folded, so a 9 and a 2 match; the
// first such type in library order wins.
const ChordRecord* TypeWithMask(unsigned mask, const ChordLibrary& library) {
    for (int i = 0; i < library.ChordCount && i < kMaxChords; ++i) {
        const ChordRecord& type = library.Chords[static_cast<std::size_t>(i)];
        if (TonesMask(TypeTones(type)) == mask) return &type;
    }
    return nullptr;
}

// The root's spelling for naming its tones: as given where the note table
// has it, else Tavlo's own ("E#" is spelled from F).
std::string RootSpelling(std::string_view given, int root) {
    for (const char* spelling : kRootSpellings) {
        if (given == spelling) return spelling;
    }
    return LookupNoteName(root);
}

std::string SpelledNotes(const VoicingChord& chord, const std::string& rootName) {
    std::string notes;
    for (const ChordTone& tone : chord.tones) {
        if (!notes.empty()) notes += ' ';
        // Each tone is spelled from its interval name and the root spelling, in the order the
        // chord holds its tones.
        notes += LookupIntervalNote(tone.name, rootName, false);
    }
    return notes;
}

// Fills the name and notes of a reading of a chord on root `rootText`.
void NameReading(VoicingChordReading& reading, std::string_view rootText, const ChordRecord* type,
                 std::string_view bassSuffix) {
    const std::string rootName = RootSpelling(rootText, reading.chord.root);
    reading.notes = SpelledNotes(reading.chord, rootName);
    reading.rootText = std::string(rootText);
    reading.name.clear();
    // Without a type the name stays empty while notes and rootText are still set; ReadingFound
    // then reports the notes as matching no chord type.
    if (type == nullptr) return;
    reading.name = std::string(rootText) + type->Name;
    reading.name += bassSuffix;
}

// The root spelled with `rootLength` characters, a type name of the library
// after it. Returns false when this split does not read.
bool ReadLibraryName(const SplitName& split, std::size_t rootLength, const ChordLibrary& library,
                     VoicingChordReading& reading) {
    // A root length that takes in the type's first letters fails here: "Bbm" is no note, so the
    // caller's next, shorter length reads "Bb" with the type "m".
    const int root = ReadNoteName(split.chord.substr(0, rootLength));
    if (root < 0) return false;
    const ChordRecord* type = TypeNamed(split.chord.substr(rootLength), library);
    if (type == nullptr) return false;
    reading.chord = {root, TypeTones(*type), split.bass};
    NameReading(reading, split.chord.substr(0, rootLength), type, split.bassSuffix);
    reading.bassText = std::string(split.bassText);
    return true;
}

// The same with a chord symbol after the root, mapped to the library type
// of its notes.
bool ReadSymbolName(const SplitName& split, std::size_t rootLength, const ChordLibrary& library,
                    VoicingChordReading& reading, SymbolRefusal& refusal) {
    const std::string_view rootText = split.chord.substr(0, rootLength);
    const int root = ReadNoteName(rootText);
    if (root < 0) return false;
    SymbolRefusal why;
    const std::optional<SymbolTones> symbol =
        ReadChordSymbol(split.chord.substr(rootLength), rootText, &why);
    // The longest root that reads gives the reason: "Bbm5" is Bb, not B.
    if (refusal.reason.empty()) refusal = why;
    if (!symbol) return false;
    const unsigned mask = TonesMask(symbol->tones);
    const ChordRecord* type = TypeWithMask(mask, library);
    constexpr unsigned kPerfectFifth = 1u << 7;
    // When no type has exactly the symbol's tones and the symbol reports a plain fifth, the same
    // tones without kPerfectFifth are looked up.
    if (type == nullptr && symbol->plainFifth) type = TypeWithMask(mask & ~kPerfectFifth, library);
    // With no type either way, the symbol's own tones are kept, and NameReading leaves the name
    // empty.
    reading.chord = {root, type != nullptr ? TypeTones(*type) : symbol->tones, split.bass};
    NameReading(reading, split.chord.substr(0, rootLength), type, split.bassSuffix);
    reading.bassText = std::string(split.bassText);
    return true;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    // Runs of separators split items, so ", ," yields no empty item.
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
        // Each value is already a pitch class 0 to 11, so it indexes the one-octave interval
        // table.
        tones.push_back({semitones, IntervalTable()[static_cast<std::size_t>(semitones)]});
    }
    return tones;
}

// The first library type that holds exactly these pitch classes, or none.
const ChordRecord* TypeOfTones(const std::vector<int>& aboveRoot, const ChordLibrary& library) {
    return TypeWithMask(TonesMask(PlainTones(aboveRoot)), library);
}

}  // namespace

int ReadNoteName(std::string_view text) {
    // Pitch classes of A to G, indexed by the letter minus 'A'.
    static constexpr std::array<int, 7> kLetterPitch = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // More than three characters cannot be a letter with at most two signs.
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
    // Folded, so "Cb" (-1) gives 11 and "B#" (12) gives 0.
    return PitchClassOf(pitch);
}

VoicingChordReading ReadChordName(std::string_view text, const ChordLibrary& library) {
    text = Trim(text);
    const std::string plain = PlainAccidentals(text);
    VoicingChordReading reading;
    // A lead sheet's bar without harmony.
    if (plain == "N.C." || plain == "NC" || plain == "N.C" || plain == "n.c.") {
        reading.noChord = true;
        return reading;
    }
    // Tavlo's own names first, whole and then without a bass, so that a type
    // of the library is never read as a symbol of other notes. "Bb" may be
    // the root B flat or the root B with a type beginning with "b"; the
    // longer root spelling is tried first.
    const SplitName whole{plain, {}, -1, {}};
    const SplitName split = SplitBass(plain);
    // The whole text is tried before the split one, so a type name that contains a slash or
    // parenthesis is matched before that part is taken as a bass.
    for (const SplitName* name : {&whole, &split}) {
        const std::size_t longest = std::min<std::size_t>(3, name->chord.size());
        // rootLength is unsigned; the loop ends when it would drop to 0, and an empty chord skips
        // it entirely.
        for (std::size_t rootLength = longest; rootLength >= 1; --rootLength) {
            if (ReadLibraryName(*name, rootLength, library, reading)) return reading;
        }
    }
    SymbolRefusal refusal;
    // Symbols are read only on the split text, so a bass never becomes part of the symbol.
    for (std::size_t rootLength = std::min<std::size_t>(3, split.chord.size()); rootLength >= 1;
         --rootLength) {
        if (ReadSymbolName(split, rootLength, library, reading, refusal)) return reading;
    }
    // Reached only after every reading failed; an empty text gets its own message.
    if (text.empty()) {
        reading.error = "no chord given";
        return reading;
    }
    static const std::string kAdvice =
        "write a root A to G (with # or b) followed by a chord type of Chords.dat or a chord "
        "symbol, as in \"C\", \"Am7\", \"CM7\", \"F#m7b5\" or \"Bb7(#9)\", or give its notes "
        "with the root first, as in \"C E G Bb\"";
    reading.error = Quoted(text) + " is not a chord name: ";
    // With no refusal the advice stands alone; an unread refusal is followed by the advice; any
    // other reason stands alone.
    if (refusal.reason.empty()) {
        reading.error += kAdvice;
    } else if (refusal.unread) {
        reading.error += refusal.reason + "; " + kAdvice;
    } else {
        reading.error += refusal.reason;
    }
    return reading;
}

std::string ReadingFound(const VoicingChordReading& reading, std::string_view given) {
    if (reading.noChord) return "no chord";
    if (reading.name.empty()) {
        return reading.notes + " (no chord type of Chords.dat has these notes)";
    }
    return reading.name == given ? std::string() : reading.name;
}

std::vector<int> ReadingPitchClasses(const VoicingChordReading& reading) {
    std::vector<int> pitchClasses;
    for (const ChordTone& tone : reading.chord.tones) {
        // Each tone is placed on the root and folded: D with tones 0, 4, 7 gives 2, 6, 9.
        pitchClasses.push_back(PitchClassOf(reading.chord.root + tone.semitones));
    }
    const int bass = reading.chord.bass;
    // For "D/F#" the bass 6 is already held and nothing is added; for "C/Bb" 10 is appended last.
    if (bass >= 0 &&
        std::find(pitchClasses.begin(), pitchClasses.end(), bass) == pitchClasses.end()) {
        pitchClasses.push_back(bass);
    }
    return pitchClasses;
}

std::string WrittenName(const VoicingChordReading& reading, const ChordLibrary& library) {
    if (!reading.error.empty()) return {};
    unsigned mask = 0;
    for (int pitchClass : ReadingPitchClasses(reading)) {
        // The mask is built above the root with the bass included: "Am/G" gives 0, 3, 7 and 10, so
        // the type with those notes names it "Am7 (G)".
        mask |= 1u << PitchClassOf(pitchClass - reading.chord.root);
    }
    const ChordRecord* type = TypeWithMask(mask, library);
    if (type == nullptr) return {};
    std::string name = reading.rootText + type->Name;
    const int bass = reading.chord.bass;
    // A bass equal to the root adds nothing; otherwise the bass is written as given, or in Tavlo's
    // spelling when none was given.
    if (bass >= 0 && bass != reading.chord.root) {
        name += " (" + (reading.bassText.empty() ? LookupNoteName(bass) : reading.bassText) + ")";
    }
    return name;
}

VoicingChordReading ReadChordNotes(std::string_view text, const ChordLibrary& library) {
    VoicingChordReading reading;
    const std::vector<std::string_view> names = SplitList(text);
    std::vector<int> aboveRoot;
    int root = -1;
    for (std::string_view name : names) {
        const int pitchClass = ReadNoteName(name);
        // One unreadable name rejects the whole list.
        if (pitchClass < 0) {
            reading.error = Quoted(name) + " is not a note name (write C, C#, Db, ... B)";
            return reading;
        }
        // The first note read is the root; every note is then taken as its distance above it, and
        // repeats such as a second C are dropped.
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
    // Sorted so the tones ascend within one octave: "E C G" gives 0, 3, 8 above E.
    std::sort(aboveRoot.begin(), aboveRoot.end());
    const ChordRecord* type = TypeOfTones(aboveRoot, library);
    // No bass: a list of notes fixes none.
    reading.chord = {root, type != nullptr ? TypeTones(*type) : PlainTones(aboveRoot), -1};
    // The first name as written becomes the root's spelling.
    NameReading(reading, names.front(), type, {});
    return reading;
}

VoicingChord ChordOfType(int root, const ChordRecord& type) {
    // The root is folded into 0 to 11; the chord has no bass.
    return {PitchClassOf(root), TypeTones(type), -1};
}

VoicingChordReading ReadVoicingChord(std::string_view text, const ChordLibrary& library) {
    const std::string_view trimmed = Trim(text);
    VoicingChordReading reading = ReadChordName(trimmed, library);
    // A separator inside the trimmed text marks a possible note list; a single word never falls
    // back to it.
    const bool isList = std::any_of(trimmed.begin(), trimmed.end(), IsListSeparator);
    if (reading.error.empty() || !isList) return reading;
    // When the name fails and the text holds a separator, the list's reading replaces the name's,
    // including its error.
    return ReadChordNotes(PlainAccidentals(trimmed), library);
}

}  // namespace tavlo
