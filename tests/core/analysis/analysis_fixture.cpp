// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_fixture.h"

#include <cstddef>
#include <sstream>
#include <string>

#include "theory/intervals.h"

namespace tavlo::test {

// Appends the row at slot ChordCount and then advances the count, so the caller must keep the
// count within the Chords array.
void AddChordType(ChordLibrary& library, const ChordTypeRow& row) {
    ChordRecord& type = library.Chords[static_cast<std::size_t>(library.ChordCount++)];
    type.Name = row.name;
    type.Description = row.description;
    // Slots are reused when a test resets ChordCount to zero and adds types again, so pitch
    // classes left over from an earlier type are cleared first.
    type.PitchClasses.fill(false);
    for (std::size_t k = 0; k < 6; ++k) {
        type.Intervals[k] = row.intervals[k];
        // An empty interval name gives -1 without a lookup, and any negative value is skipped, so
        // it marks no pitch class.
        type.Semitones[k] =
            type.Intervals[k].empty() ? -1 : LookupIntervalSemitones(type.Intervals[k]);
        if (type.Semitones[k] < 0) continue;
        // Taking the count modulo 12 folds compound intervals onto the octave. This is why the
        // header notes that "12" lands on the pitch class of "5".
        type.PitchClasses[static_cast<std::size_t>(type.Semitones[k] % 12)] = true;
        // Set to one past the last filled slot. For {"1", "3", "5", "", "", ""} that gives 3.
        type.IntervalCount = static_cast<int>(k) + 1;
    }
}

// Each of the twelve degrees stands for one semitone above the key, and an empty degree is not in
// the mode. Tag keeps the first three characters of the name, so "Ionian (major)" gives "Ion".
void AddMode(ChordLibrary& library, const std::string& name,
             const std::array<const char*, 12>& degrees) {
    Mode& mode = library.Modes[static_cast<std::size_t>(library.ModeCount++)];
    mode.Tag = name.substr(0, 3);
    mode.Name = name;
    for (std::size_t p = 0; p < 12; ++p) {
        mode.Intervals[p] = degrees[p];
        mode.Semitones[p] = mode.Intervals[p].empty() ? -1 : LookupIntervalSemitones(degrees[p]);
    }
}

// Returns the first type whose name matches. When none matches, it records a non-fatal test
// failure and returns -1, so the test goes on but is marked failed.
int ChordTypeIndex(const Tavlo& tavlo, std::string_view name) {
    for (int k = 0; k < tavlo.chords.ChordCount; ++k) {
        if (tavlo.chords.Chords[static_cast<std::size_t>(k)].Name == name) return k;
    }
    ADD_FAILURE() << "no chord type " << name;
    return -1;
}

AnalysisTest::AnalysisTest() {
    InstrumentLibrary& instruments = tavlo.instruments;
    Instrument& guitar = instruments.Instruments[0];
    guitar.Name = "Guitar";
    guitar.StringCount = 6;
    guitar.FretCount = 17;
    guitar.TuningCount = 2;
    guitar.Tunings[0].Name = "Standard";
    guitar.Tunings[1].Name = "Drop D";
    for (std::size_t s = 0; s < 6; ++s) {
        guitar.Tunings[0].Notes[s] = kStandardGuitar[s];
        guitar.Tunings[1].Notes[s] = kDropD[s];
    }
    Instrument& trio = instruments.Instruments[1];
    trio.Name = "Three strings";
    trio.StringCount = 3;
    trio.FretCount = 12;
    trio.TuningCount = 1;
    trio.Tunings[0].Name = "G D G";
    // Only the first three notes belong to this instrument, since StringCount is 3; the rest are
    // zero.
    trio.Tunings[0].Notes = {7, 2, 7, 0, 0, 0, 0};
    instruments.InstrumentCount = 2;
    // The fingering's open pitches are separate from the instrument tunings, so they are set here
    // to match tuning 0.
    SetTuning(kStandardGuitar);

    for (const ChordTypeRow& row : SmallLibrary()) AddChordType(tavlo.chords, row);
    AddMode(tavlo.chords, "Ionian (major)",
            {"1", "", "2", "", "3", "4", "", "5", "", "6", "", "7"});
    AddMode(tavlo.chords, "Minor pentatonic",
            {"1", "", "", "b3", "", "4", "", "5", "", "", "b7", ""});
    for (std::size_t k = 0; k < tavlo.midi.MidiPatchesTable.size(); ++k) {
        tavlo.midi.MidiPatchesTable[k] = "Patch " + std::to_string(k);
    }
}

// Each string sits 0..11 semitones above the one before. The double modulo keeps negative
// differences positive. Standard tuning {4, 9, 2, 7, 11, 4} gives 4, 9, 14, 19, 23, 28: from A (9)
// to D (2), (2 - 9) % 12 is -7, and -7 + 12 = 5.
void AnalysisTest::SetTuning(const std::array<int, 6>& notes) {
    // Open-string pitches rising from the lowest string, each 0..11 above the last.
    int pitch = notes[0];
    for (std::size_t s = 0; s < 6; ++s) {
        if (s > 0) pitch += ((notes[s] - notes[s - 1]) % 12 + 12) % 12;
        tavlo.fingering.OpenPitch[s] = pitch;
    }
}

void AnalysisTest::Finger(std::string_view frets) {
    std::vector<int> values;
    // With no space in the text, each character is one string: 'x' means muted (-1) and a digit is
    // its own fret.
    if (frets.find(' ') == std::string_view::npos) {
        for (char c : frets) values.push_back(c == 'x' ? -1 : c - '0');
    } else {
        // Frets above 9 are written apart: "12 3 x 0 x x".
        std::istringstream words{std::string(frets)};
        // "12 3 x 0 x x" gives {12, 3, -1, 0, -1, -1}.
        for (std::string word; words >> word;) values.push_back(word == "x" ? -1 : std::stoi(word));
    }
    FingerFrets(values);
}

void AnalysisTest::FingerFrets(const std::vector<int>& frets) {
    // Strings beyond the given values are muted, and values past the sixth are ignored.
    for (std::size_t s = 0; s < 6; ++s) tavlo.fingering.Fret[s] = s < frets.size() ? frets[s] : -1;
}

// Only the first ScanResultCount entries are read, so entries left over from a longer earlier scan
// do not show.
std::vector<std::string> AnalysisTest::ResultNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < tavlo.scan.ScanResultCount; ++i) {
        names.push_back(tavlo.scan.ScanResults[static_cast<std::size_t>(i)].Name);
    }
    return names;
}

}  // namespace tavlo::test
