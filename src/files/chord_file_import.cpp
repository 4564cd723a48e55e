// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/chord_file_import.h"

#include <algorithm>

#include "base/pattern.h"
#include "base/quoted.h"
#include "library/chord_sort.h"
#include "library/library_names.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

// The libraries' files keep one slot free after the last entry of each list.
constexpr int kUsableInstruments = kMaxInstruments - 1;
// An instrument with kMaxTunings slots thus takes at most kMaxTunings - 1 tunings, and the plan
// refuses a new one at that count.
constexpr int kUsableTunings = kMaxTunings - 1;
constexpr int kUsableChords = kMaxChords - 1;
constexpr int kMinStrings = 3;
constexpr int kMinIntervals = 2;
constexpr int kMaxNote = 11;
constexpr const char* kRefused = "This chord cannot be opened: ";

// Each refusal the plan stores through this reads "This chord cannot be opened: " followed by the
// reason, such as "its capo is at fret 13; ...".
std::string Refusal(const std::string& why) {
    return kRefused + why;
}

bool BeginsWithBracket(const std::string& text) {
    return !text.empty() && text.front() == '[';
}

// The name checks end by asking for another name, which a file cannot give.
std::string NameRefusal(const std::string& what, const std::string& name, std::string fault) {
    const std::string ask = " Please type another name.";
    // For a fault "X. Please type another name." the erase leaves "X.", and the result reads: its
    // tuning name "Y" cannot be stored. X.
    if (fault.ends_with(ask)) fault.erase(fault.size() - ask.size());
    return "its " + what + " name " + Quoted(name) + " cannot be stored. " + fault;
}

std::size_t Slot(int index) {
    return static_cast<std::size_t>(index);
}

// Values the views and the library files cannot hold.
std::optional<std::string> CheckValues(const ChordFileRecord& r) {
    // Checked first, because the per-string loops below and the later searches read only the first
    // StringCount slots of Frets and TuningNotes.
    if (r.StringCount < kMinStrings || r.StringCount > kMaxStrings) {
        return "its instrument has " + std::to_string(r.StringCount) +
               " strings; Tavlo plays instruments with 3 to 6 strings.";
    }
    // Only a lower bound: a neck above kMaxFrets is not refused here but matched later through
    // FindLongEnoughNeck.
    if (r.FretCount < 1) {
        return "its instrument has " + std::to_string(r.FretCount) +
               " frets; Tavlo shows instruments with 1 to 17 frets.";
    }
    if (r.Capo < 0 || r.Capo > kMaxCapo) {
        return "its capo is at fret " + std::to_string(r.Capo) +
               "; the capo goes from fret 0 to fret 12.";
    }
    for (int s = 0; s < r.StringCount; ++s) {
        const int fret = r.Frets[Slot(s)];
        const std::string string = "string " + std::to_string(s + 1);
        // Frets run from -1 to FretCount. With the capo at 2, frets 0 and 1 are refused as below
        // it, while -1 passes the capo test.
        if (fret < -1 || fret > r.FretCount) {
            return string + " is at fret " + std::to_string(fret) + ", not on the instrument's " +
                   std::to_string(r.FretCount) + " frets.";
        }
        if (fret >= 0 && fret < r.Capo) {
            return string + " is at fret " + std::to_string(fret) + ", below the capo at fret " +
                   std::to_string(r.Capo) + ".";
        }
        const int note = r.TuningNotes[Slot(s)];
        if (note < 0 || note > kMaxNote) {
            return "the tuning note of " + string + " is " + std::to_string(note) +
                   "; notes go from 0 (C) to 11 (B).";
        }
    }
    // Names are checked after the numbers, so a record with both kinds of fault reports the
    // numeric one.
    if (auto fault = InstrumentNameFault(r.InstrumentName)) {
        return NameRefusal("instrument", r.InstrumentName, *fault);
    }
    if (auto fault = StoredNameFault(r.TuningName)) {
        return NameRefusal("tuning", r.TuningName, *fault);
    }
    return std::nullopt;
}

// Name, string count and fret count must all match exactly; a namesake with another fret count is
// not reused, leaving the plan's instrument at -1.
int FindInstrument(const ChordFileRecord& r, const InstrumentLibrary& library) {
    for (int i = 0; i < std::clamp(library.InstrumentCount, 0, kMaxInstruments); ++i) {
        const Instrument& instrument = library.Instruments[Slot(i)];
        if (instrument.Name == r.InstrumentName && instrument.StringCount == r.StringCount &&
            instrument.FretCount == r.FretCount) {
            return i;
        }
    }
    return -1;
}

int HighestFret(const ChordFileRecord& r) {
    // Starts at 0, so -1 frets never lower it; a record with every string at -1 gives 0.
    int high = 0;
    for (int s = 0; s < r.StringCount; ++s) high = std::max(high, r.Frets[Slot(s)]);
    return high;
}

// A neck longer than Tavlo can draw cannot be added; the chord is played on
// an instrument of the same name (in any letters: the neck cannot be kept
// apart anyway) and strings whose neck holds all of it.
int FindLongEnoughNeck(const ChordFileRecord& r, const InstrumentLibrary& library) {
    // Example: a 24-fret record whose highest string sits at fret 15 fits an instrument of the
    // same name in any case, the same string count and at least 15 frets.
    const int high = HighestFret(r);
    for (int i = 0; i < std::clamp(library.InstrumentCount, 0, kMaxInstruments); ++i) {
        const Instrument& instrument = library.Instruments[Slot(i)];
        if (SameNameIgnoringCase(instrument.Name, r.InstrumentName) &&
            instrument.StringCount == r.StringCount && instrument.FretCount >= high) {
            return i;
        }
    }
    return -1;
}

std::string LongNeckRefusal(const ChordFileRecord& r, const InstrumentLibrary& library) {
    const std::string neck = "its instrument " + Quoted(r.InstrumentName) + " has " +
                             std::to_string(r.FretCount) + " frets, more than the " +
                             std::to_string(kMaxFrets) + " Tavlo shows, ";
    // Tells the two refusals apart: no namesake with these strings at all, or namesakes that all
    // stop below the highest fret.
    bool named = false;
    for (int i = 0; i < std::clamp(library.InstrumentCount, 0, kMaxInstruments); ++i) {
        const Instrument& instrument = library.Instruments[Slot(i)];
        named = named || (SameNameIgnoringCase(instrument.Name, r.InstrumentName) &&
                          instrument.StringCount == r.StringCount);
    }
    if (!named) {
        return neck + "and you have no instrument " + Quoted(r.InstrumentName) + " with " +
               std::to_string(r.StringCount) + " strings to play it on.";
    }
    const int high = HighestFret(r);
    // The first 1-based string at the highest fret: frets {3, 19, 19} give string 2; if no earlier
    // string matches, the loop stops at the last one.
    int string = 1;
    while (string < r.StringCount && r.Frets[Slot(string - 1)] != high) ++string;
    return neck + "and string " + std::to_string(string) + " is at fret " + std::to_string(high) +
           ", which no instrument " + Quoted(r.InstrumentName) + " with " +
           std::to_string(r.StringCount) + " strings reaches.";
}

bool SameNotes(const Tuning& tuning, const ChordFileRecord& r) {
    for (int s = 0; s < r.StringCount; ++s) {
        if (tuning.Notes[Slot(s)] != r.TuningNotes[Slot(s)]) return false;
    }
    return true;
}

// The first tuning with equal notes is taken whatever its name, so the record's tuning name may
// differ from the matched tuning's.
int FindTuning(const ChordFileRecord& r, const Instrument& instrument) {
    for (int t = 0; t < std::clamp(instrument.TuningCount, 0, kMaxTunings); ++t) {
        if (SameNotes(instrument.Tunings[Slot(t)], r)) return t;
    }
    return -1;
}

// Our tuning of the record's name and notes on another instrument of its
// name and strings, or nothing.
const Tuning* NamesakeTuning(const InstrumentLibrary& library, int instrument,
                             const ChordFileRecord& r) {
    // The target instrument itself is skipped; the instrument name matches in any case, the tuning
    // name and notes exactly, and the first hit wins.
    for (int i = 0; i < std::clamp(library.InstrumentCount, 0, kMaxInstruments); ++i) {
        const Instrument& ours = library.Instruments[Slot(i)];
        if (i == instrument || ours.StringCount != r.StringCount ||
            !SameNameIgnoringCase(ours.Name, r.InstrumentName)) {
            continue;
        }
        for (int t = 0; t < std::clamp(ours.TuningCount, 0, kMaxTunings); ++t) {
            const Tuning& tuning = ours.Tunings[Slot(t)];
            if (tuning.Name == r.TuningName && SameNotes(tuning, r)) return &tuning;
        }
    }
    return nullptr;
}

std::optional<std::string> CheckNewInstrument(const ChordFileRecord& r,
                                              const InstrumentLibrary& library) {
    // A count of kMaxInstruments - 1 leaves only the slot the files keep free, so no instrument
    // can be added.
    if (library.InstrumentCount >= kUsableInstruments) {
        return "its instrument " + Quoted(r.InstrumentName) +
               " would have to be added, but the library already holds " +
               std::to_string(kUsableInstruments) + " instruments, the most it can keep.";
    }
    return std::nullopt;
}

// Tavlo writes "-1" in every interval when no chord was recognised; such a
// file holds no chord type.
bool HoldsChordType(const ChordFileRecord& r) {
    for (const std::string& interval : r.Intervals) {
        // An empty slot and "-1" alike hold nothing; one other interval in any slot makes a chord
        // type.
        if (!interval.empty() && interval != "-1") return true;
    }
    return false;
}

// The scan names a chord by the root it finds among the fingered notes: a
// chord type without its root could never be named, and the chord workshop
// refuses to make one.
std::optional<std::string> MissingRoot(const ChordFileRecord& r) {
    // Without a chord type no root is needed; otherwise the first interval must look up to 0
    // semitones, and any other result, a failed lookup included, is refused.
    if (!HoldsChordType(r) || LookupIntervalSemitones(r.Intervals[0]) == 0) return std::nullopt;
    const std::string type =
        r.ChordTypeName.empty() ? "its chord type" : "its chord type " + Quoted(r.ChordTypeName);
    return type + " has no root, the interval \"1\": Tavlo names every chord by its root.";
}

bool SameIntervals(const ChordRecord& type, const ChordFileRecord& r) {
    // Intervals compare as exact strings in every slot, so the same chord written with other
    // interval names counts as a new type.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordSlots); ++k) {
        if (type.Intervals[k] != r.Intervals[k]) return false;
    }
    return true;
}

bool KnownChordType(const ChordFileRecord& r, const ChordLibrary& chords) {
    for (int c = 0; c < std::clamp(chords.ChordCount, 0, kMaxChords); ++c) {
        if (SameIntervals(chords.Chords[Slot(c)], r)) return true;
    }
    return false;
}

bool HasSortPlace(const std::string& interval) {
    // An empty slot always has a place; any other interval must match one of the sort table's
    // patterns, letters in any case.
    if (interval.empty()) return true;
    for (const char* pattern : IntervalSortTable()) {
        if (MatchesPattern(interval, pattern)) return true;
    }
    return false;
}

// Why the chord type of the record would not fit the chord library, which
// sorts its types by their intervals and stores its names as tokens.
std::optional<std::string> UnplaceableChordType(const ChordFileRecord& r) {
    int count = 0;
    for (int k = 0; k < kChordSlots; ++k) {
        const std::string& interval = r.Intervals[Slot(k)];
        if (interval.empty()) continue;
        // count is the 1-based position of the last filled slot, not how many are filled: {"1",
        // "", "5"} gives 3, and gaps are allowed.
        count = k + 1;
        // Every interval must be known; only the first, the root, need not have a sort place.
        if (LookupIntervalSemitones(interval) < 0 || (k > 0 && !HasSortPlace(interval))) {
            return Quoted(interval) + " is no interval the chord list can place";
        }
    }
    if (count < kMinIntervals) return "it has fewer than two intervals";
    // A token beginning with "[" is fed to a parser as a header, not as data.
    if (BeginsWithBracket(r.ChordTypeName) || BeginsWithBracket(r.ChordTypeDescription)) {
        return "its name or description begins with \"[\"";
    }
    return std::nullopt;
}

void PlanChordType(const ChordFileRecord& r, const ChordLibrary& chords,
                   ChordFileImportPlan& plan) {
    // A record without a description plans no chord type even when it names one, and a type
    // already in the library is not added again.
    if (r.ChordTypeDescription.empty() || KnownChordType(r, chords)) return;
    // An unplaceable type does not stop the import: chordTypeSkipped holds the reason, and here
    // only a full library refuses.
    if (auto why = UnplaceableChordType(r)) {
        plan.chordTypeSkipped = *why;
        return;
    }
    if (chords.ChordCount >= kUsableChords) {
        plan.refusal =
            Refusal("its chord type " + Quoted(r.ChordTypeName) +
                    " would have to be added, but the library already holds " +
                    std::to_string(kUsableChords) + " chord types, the most it can keep.");
        return;
    }
    plan.addChordType = true;
}

}  // namespace

// Fills the slot at InstrumentCount from defaults, so the instrument starts without tunings, and
// counts it only afterwards; the plan's room check must come first.
void AddInstrument(InstrumentLibrary& library, const ChordFileRecord& r) {
    Instrument& added = library.Instruments[Slot(library.InstrumentCount)];
    added = Instrument{};
    added.Name = r.InstrumentName;
    added.StringCount = r.StringCount;
    added.FretCount = r.FretCount;
    ++library.InstrumentCount;
}

void AddTuning(InstrumentLibrary& library, int instrument, const ChordFileRecord& r) {
    Instrument& owner = library.Instruments[Slot(instrument)];
    Tuning& added = owner.Tunings[Slot(owner.TuningCount)];
    added = Tuning{};
    added.Name = r.TuningName;
    // All kChordFileSlots notes are copied, also those past StringCount that CheckValues never
    // looked at; a note outside 0..11 there becomes 0.
    for (int s = 0; s < kChordFileSlots; ++s) {
        const int note = r.TuningNotes[Slot(s)];
        added.Notes[Slot(s)] = note >= 0 && note <= kMaxNote ? note : 0;
    }
    // Octaves and Register are not in the record: a namesake instrument's tuning of the same name
    // and notes lends them, otherwise the Tuning{} defaults stay.
    if (const Tuning* ours = NamesakeTuning(library, instrument, r)) {
        added.Octaves = ours->Octaves;
        added.Register = ours->Register;
    }
    ++owner.TuningCount;
}

void AddChordType(ChordLibrary& chords, const ChordFileRecord& r) {
    const int c = chords.ChordCount;
    ChordRecord& added = chords.Chords[Slot(c)];
    added = ChordRecord{};
    added.Name = r.ChordTypeName;
    added.Description = r.ChordTypeDescription;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordSlots); ++k) {
        added.Intervals[k] = r.Intervals[k];
    }
    // Runs with slot c filled but before ChordCount grows to include it.
    DeriveChordType(chords, c);
    ++chords.ChordCount;
}

ChordFileImportPlan PlanChordFileImport(const ChordFileRecord& r,
                                        const InstrumentLibrary& instruments,
                                        const ChordLibrary& chords) {
    ChordFileImportPlan plan;
    // Refusals come in a fixed order: values, missing root, neck, instrument room, tuning room,
    // chord type room; the first one found returns the plan.
    if (auto problem = CheckValues(r)) {
        plan.refusal = Refusal(*problem);
        return plan;
    }
    if (auto problem = MissingRoot(r)) {
        plan.refusal = Refusal(*problem);
        return plan;
    }
    // A neck above kMaxFrets takes a namesake in any case that reaches the highest fret; any other
    // neck needs an exact match.
    plan.instrument = r.FretCount > kMaxFrets ? FindLongEnoughNeck(r, instruments)
                                              : FindInstrument(r, instruments);
    // Only a long neck is refused when nothing matches; a normal one leaves plan.instrument at -1,
    // planning a new instrument.
    if (plan.instrument < 0 && r.FretCount > kMaxFrets) {
        plan.refusal = Refusal(LongNeckRefusal(r, instruments));
        return plan;
    }
    if (plan.instrument < 0) {
        if (auto problem = CheckNewInstrument(r, instruments)) {
            plan.refusal = Refusal(*problem);
            return plan;
        }
    } else {
        const Instrument& instrument = instruments.Instruments[Slot(plan.instrument)];
        plan.tuning = FindTuning(r, instrument);
        // Room for a tuning matters only when no tuning of the instrument has the record's notes.
        if (plan.tuning < 0 && instrument.TuningCount >= kUsableTunings) {
            plan.refusal =
                Refusal("its tuning " + Quoted(r.TuningName) + " would have to be added, but " +
                        Quoted(instrument.Name) + " already has " + std::to_string(kUsableTunings) +
                        " tunings, the most it can keep.");
            return plan;
        }
    }
    // Planned last, once instrument and tuning pass; it may still set a refusal when the chord
    // library is full.
    PlanChordType(r, chords, plan);
    return plan;
}

}  // namespace tavlo
