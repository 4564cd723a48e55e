// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/voicing_run.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "analysis/voicing_finder.h"
#include "app/name/json_output.h"
#include "app/name/run.h"
#include "state/current_neck.h"
#include "state/tavlo.h"

namespace tavlo::name {

namespace {

// What the writers need from the chord text; when error is set, RunVoicings reports it and uses no
// other field.
struct ChordReading {
    VoicingChord chord;
    std::string error;
    std::string found;       // what the text was read as, when not the text itself
    std::string name;        // the name Tavlo writes for it, empty when no type has its notes
    std::vector<int> notes;  // its pitch classes, the bass included
};

// Reads options.voicings, then lets --bass add a bass or repeat the one the chord already names.
// The chord is read first, so its error wins over any --bass error; a chord whose bass is already
// E accepts --bass E and rejects --bass G.
ChordReading ReadChord(const Tavlo& tavlo, const NamerOptions& options) {
    VoicingChordReading reading = ReadVoicingChord(*options.voicings, tavlo.chords);
    const std::string found = ReadingFound(reading, *options.voicings);
    if (!reading.error.empty()) return {reading.chord, reading.error, found, {}, {}};
    if (!options.bass) {
        return {reading.chord,
                {},
                found,
                WrittenName(reading, tavlo.chords),
                ReadingPitchClasses(reading)};
    }
    // A negative result means the text is no note name.
    const int bass = ReadNoteName(*options.bass);
    if (bass < 0) {
        return {{},
                "--bass: \"" + *options.bass + "\" is not a note name (write C, C#, Db, ... B)",
                {},
                {},
                {}};
    }
    // A chord without a bass of its own has a negative bass, and then any readable --bass is
    // taken.
    if (reading.chord.bass >= 0 && reading.chord.bass != bass) {
        return {{},
                "--bass names another bass than the chord \"" + *options.voicings + "\"",
                {},
                {},
                {}};
    }
    // The name and the pitch classes are computed only after the bass is set, so both include it.
    reading.chord.bass = bass;
    reading.bassText = *options.bass;
    return {
        reading.chord, {}, found, WrittenName(reading, tavlo.chords), ReadingPitchClasses(reading)};
}

// Puts the separator only between names, never before the first or after the last; an empty list
// gives an empty text.
std::string JoinedNames(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += separator;
        text += name;
    }
    return text;
}

// One grip as a JSON object. Both arrays have stringCount entries; a fret below zero marks a
// string that is not played, and its fingering entry is then -1 whatever its finger slot holds.
std::string VoicingJson(const Voicing& voicing, const VoicingChord& chord) {
    std::string frets;
    for (int s = 0; s < voicing.stringCount; ++s) {
        if (s > 0) frets += ',';
        frets += std::to_string(voicing.frets[static_cast<std::size_t>(s)]);
    }
    std::vector<std::string> missing = MissingToneNames(voicing, chord);
    // The names become JSON string values before they are joined into the array.
    for (std::string& name : missing) name = JsonString(name);
    std::string out = "{\"frets\":[";
    out += frets;
    out += "],\"fingering\":[";
    std::string fingering;
    for (int s = 0; s < voicing.stringCount; ++s) {
        if (s > 0) fingering += ',';
        const auto slot = static_cast<std::size_t>(s);
        fingering += voicing.frets[slot] < 0 ? std::string("-1")
                                             : std::to_string(voicing.fingering.fingers[slot]);
    }
    out += fingering;
    out += "],\"fingers\":";
    out += std::to_string(voicing.fingers);
    out += ",\"span\":";
    out += std::to_string(voicing.span);
    out += ",\"missing\":[";
    out += JoinedNames(missing, ",");
    out += "]}";
    return out;
}

// One line of JSON: the chord text as given, its written name, its pitch classes as numbers and
// only the first `shown` grips.
void WriteJson(std::ostream& out, const std::string& given, const ChordReading& reading,
               const std::vector<Voicing>& voicings, std::size_t shown) {
    const VoicingChord& chord = reading.chord;
    std::vector<std::string> notes;
    for (int pitchClass : reading.notes) notes.push_back(std::to_string(pitchClass));
    out << "{\"chord\":" << JsonString(given) << ",\"name\":" << JsonString(reading.name)
        << ",\"notes\":[" << JoinedNames(notes, ",") << "],\"voicings\":[";
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) out << ',';
        out << VoicingJson(voicings[i], chord);
    }
    out << "]}\n";
}

// A heading such as "Am: 12 grips, the first 5" (or "1 grip" for one), with the found reading
// inserted after the colon when there is one, then one line per shown grip with the frets padded
// to the widest fret text plus three blanks.
void WriteText(std::ostream& out, const std::string& given, const std::string& found,
               const std::vector<Voicing>& voicings, std::size_t shown, const VoicingChord& chord) {
    out << given << ": ";
    if (!found.empty()) out << found << ", ";
    out << voicings.size() << (voicings.size() == 1 ? " grip" : " grips");
    if (shown < voicings.size()) out << ", the first " << shown;
    out << '\n';
    std::size_t width = 0;
    for (std::size_t i = 0; i < shown; ++i)
        width = std::max(width, VoicingFretsText(voicings[i]).size());
    for (std::size_t i = 0; i < shown; ++i) {
        const Voicing& voicing = voicings[i];
        const std::string frets = VoicingFretsText(voicing);
        // The span hands FingeringText just the first stringCount entries of frets, the strings
        // the instrument has.
        const std::span<const int> played(voicing.frets.data(),
                                          static_cast<std::size_t>(voicing.stringCount));
        out << frets << std::string(width - frets.size() + 3, ' ') << "fingers "
            << FingeringText(voicing.fingering, played);
        const std::vector<std::string> missing = MissingToneNames(voicing, chord);
        if (!missing.empty()) out << ", without " << JoinedNames(missing, " ");
        out << '\n';
    }
}

}  // namespace

// Reads the chord, finds its grips on the current neck within the asked span or
// kDefaultVoicingSpan, and writes text or JSON. Only a failing ReadChord gives kExitBadInput; a
// chord with no grips still ends with kExitOk.
int RunVoicings(const Tavlo& tavlo, const NamerOptions& options, std::ostream& out,
                std::ostream& err) {
    const ChordReading reading = ReadChord(tavlo, options);
    if (!reading.error.empty()) {
        err << "tavlo-name: " << reading.error << '\n';
        return kExitBadInput;
    }
    // "N.C." reads as no chord: nothing sounds, so there is nothing to grip.
    const std::vector<Voicing> voicings =
        reading.chord.tones.empty() ? std::vector<Voicing>{}
                                    : FindVoicings(CurrentVoicingNeck(tavlo), reading.chord,
                                                   options.span.value_or(kDefaultVoicingSpan));
    // --limit only cuts what is listed: the text heading still counts every grip, so 12 grips with
    // --limit 5 report 12 and list 5, and a limit above the count changes nothing.
    std::size_t shown = voicings.size();
    if (options.limit) shown = std::min(shown, static_cast<std::size_t>(*options.limit));
    // Both writers get options.voicings as the user typed it, not the text it was read as.
    if (options.json) {
        WriteJson(out, *options.voicings, reading, voicings, shown);
    } else {
        WriteText(out, *options.voicings, reading.found, voicings, shown, reading.chord);
    }
    return kExitOk;
}

}  // namespace tavlo::name
