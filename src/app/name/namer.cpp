// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/namer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "analysis/fret_text.h"
#include "library/octave_marks.h"
#include "state/chord_scan.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/options_file.h"
#include "state/player_options.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "state/tuning_options.h"
#include "state/workspace_file.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo::name {

namespace {

// Strings tuned with --notes alone belong to no instrument of the library,
// so any fret a long neck offers is accepted.
constexpr int kHighestFretWithoutInstrument = 24;

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

template <typename Names>
std::string KnownNames(const Names& names, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ", ";
        list += names[static_cast<std::size_t>(i)].Name;
    }
    return list;
}

}  // namespace

Namer::Namer(NamerOptions options)
    : options_(std::move(options)), tavlo_(std::make_unique<Tavlo>()) {
    tavlo_->prompts = &prompts_;
    tavlo_->clock = &clock_;
}

Namer::~Namer() = default;

std::string Namer::Load(const std::filesystem::path& dataDir) {
    tavlo_->app.AppPath = dataDir;
    std::string problem = ReadDataFiles();
    if (!problem.empty()) return problem + " (data folder " + dataDir.string() + ")";
    problem = ChooseInstrument();
    if (problem.empty()) problem = options_.notes ? TuneToNotes() : ChooseTuning();
    if (!problem.empty()) return problem;
    SetRecognitionOptions();
    return {};
}

// The program's own start-up order. The workspace is only needed for its
// instrument and tuning, the instruments file not when --notes alone tunes
// the strings, so a data folder may leave out what is not used.
std::string Namer::ReadDataFiles() {
    Tavlo& tavlo = *tavlo_;
    CreateMessageTable(tavlo);
    // --wav takes the patch and the arpeggio from the workspace unless both are given.
    const bool soundFromWorkspace = options_.wav && (!options_.patch || !options_.arpeggio);
    // --chart draws the charts with the workspace's Diagram Layout.
    const bool useWorkspace =
        (!options_.instrument && !options_.notes) || soundFromWorkspace || options_.chart;
    const bool useInstruments = options_.instrument || !options_.notes;
    std::string problem;
    if (useWorkspace) problem = ReadDataFile(WorkspaceFile, "Tavlo.ini");
    if (!problem.empty()) return problem;
    CreateNoteLookupTable(tavlo);
    CreateScaleLookupTable(tavlo);
    CreateIntervalLookupTable(tavlo);
    CreateIntervalTable(tavlo);
    CreateIntervalSortTable(tavlo);
    problem = ReadDataFile(ChordsFile, "Chords.dat");
    if (problem.empty() && useInstruments) problem = ReadDataFile(InstrumentsFile, "Instrums.dat");
    // The octave marks of the instruments read come from Tavlo.opt beside
    // them; a missing or unreadable file only means no marks.
    // So do the player's options (how names are spelled), with any strings.
    if (problem.empty()) {
        ReadOptionsFile(tavlo);
        ReadPlayerOptions(tavlo);
        if (useInstruments) ApplyTuningOptions(tavlo);
    }
    return problem;
}

std::string Namer::ReadDataFile(bool (*read)(Tavlo&, int), const char* fileName) {
    // Failures arrive as message 5, which must reach prompts_ whatever the
    // workspace says about silenced messages.
    tavlo_->messages.MessageShowFlags.fill(true);
    if (read(*tavlo_, 1)) return {};
    if (!prompts_.errorText().empty()) return prompts_.errorText();
    return std::string(fileName) + ": cannot be read";
}

std::string Namer::ChooseInstrument() {
    if (!options_.instrument) return {};
    InstrumentLibrary& library = tavlo_->instruments;
    for (int i = 0; i < library.InstrumentCount; ++i) {
        if (SameNameIgnoringCase(library.Instruments[static_cast<std::size_t>(i)].Name,
                                 *options_.instrument)) {
            library.CurrentInstrument = i;
            library.CurrentTuning = 0;
            return {};
        }
    }
    return "unknown instrument \"" + *options_.instrument +
           "\" (known: " + KnownNames(library.Instruments, library.InstrumentCount) + ")";
}

std::string Namer::ChooseTuning() {
    InstrumentLibrary& library = tavlo_->instruments;
    const Instrument& instrument = library.Current();
    highestFret_ = instrument.FretCount;
    if (instrument.TuningCount <= 0) return instrument.Name + " has no tunings";
    if (!options_.tuning) return {};
    for (int t = 0; t < instrument.TuningCount; ++t) {
        if (SameNameIgnoringCase(instrument.Tunings[static_cast<std::size_t>(t)].Name,
                                 *options_.tuning)) {
            library.CurrentTuning = t;
            return {};
        }
    }
    return "unknown tuning \"" + *options_.tuning + "\" for " + instrument.Name +
           " (known: " + KnownNames(instrument.Tunings, instrument.TuningCount) + ")";
}

// The named notes become the one tuning in use: of the chosen instrument, or
// of an instrument of their own when none is chosen.
std::string Namer::TuneToNotes() {
    NoteNamesText notes = ParseNoteNames(*options_.notes);
    if (!notes.error.empty()) return "--notes: " + notes.error;
    const int stringCount = static_cast<int>(notes.pitchClasses.size());
    InstrumentLibrary& library = tavlo_->instruments;
    if (options_.instrument) {
        const Instrument& chosen = library.Current();
        if (chosen.StringCount != stringCount) {
            return "--notes names " + std::to_string(stringCount) + " strings, but " + chosen.Name +
                   " has " + std::to_string(chosen.StringCount);
        }
        highestFret_ = chosen.FretCount;
    } else {
        library.InstrumentCount = 1;
        library.CurrentInstrument = 0;
        library.Instruments[0] = Instrument{};
        library.Instruments[0].Name = "Strings";
        library.Instruments[0].StringCount = stringCount;
        library.Instruments[0].FretCount = kMaxFrets;
        highestFret_ = kHighestFretWithoutInstrument;
    }
    Instrument& instrument =
        library.Instruments[static_cast<std::size_t>(library.CurrentInstrument)];
    instrument.Tunings[0] = Tuning{*options_.notes, {}, {}};
    std::copy(notes.pitchClasses.begin(), notes.pitchClasses.end(),
              instrument.Tunings[0].Notes.begin());
    std::copy(notes.octaves.begin(), notes.octaves.end(), instrument.Tunings[0].Octaves.begin());
    instrument.Tunings[0].Register = notes.registerOctave;
    instrument.TuningCount = std::max(instrument.TuningCount, 1);
    library.CurrentTuning = 0;
    return {};
}

// The diagram window counts as open so that the scan builds the status line
// and the missing intervals; no template colours the note names.
void Namer::SetRecognitionOptions() {
    Tavlo& tavlo = *tavlo_;
    tavlo.instruments.CurrentCapo = options_.capo;
    UpdateOpenStringPitches(tavlo);
    tavlo.scan.ScanMatchMode = options_.matchMode;
    tavlo.scan.BassMode = options_.hideBass ? 1 : 0;
    tavlo.scan.EnharmonicEquivalents = options_.sharps;
    // Plain sharps asked for on the command line win over Tavlo.opt's
    // spelling as players write.
    if (options_.sharps) tavlo.player.PlayerSpelling = false;
    tavlo.tmpl.TemplateMode = 1;
    tavlo.windows = WindowState{};
    tavlo.windows.DiagramWindowOpen = true;
}

Naming Namer::Name(std::string_view fretText) {
    FretText parsed = ParseFretText(fretText);
    if (!parsed.error.empty()) return {{}, parsed.error};
    Tavlo& tavlo = *tavlo_;
    const int stringCount = tavlo.instruments.Current().StringCount;
    std::string problem =
        CheckFrets(parsed.frets, stringCount, highestFret_, tavlo.instruments.CurrentCapo);
    if (!problem.empty()) return {{}, problem};

    tavlo.fingering.Fret.fill(kMutedFret);
    std::copy(parsed.frets.begin(), parsed.frets.end(), tavlo.fingering.Fret.begin());
    tavlo.scan.SelectedScanResult = -1;
    tavlo.scan.KeepScanSelection = false;
    ScanChord(tavlo);
    return {CollectResult(), {}};
}

NamingResult Namer::CollectResult() const {
    const Tavlo& tavlo = *tavlo_;
    NamingResult result;
    for (int i = 0; i < tavlo.scan.ScanResultCount; ++i) {
        const ChordRecord& entry = tavlo.scan.ScanResults[static_cast<std::size_t>(i)];
        result.results.push_back({entry.Name, entry.Description, entry.Root, entry.ChordIndex});
    }
    result.selected = tavlo.scan.SelectedScanResult;
    result.status = tavlo.scan.statusText;
    result.missing = tavlo.scan.missingIntervalsText;
    const int stringCount = tavlo.instruments.Current().StringCount;
    for (int s = 0; s < stringCount; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const bool played = tavlo.fingering.Fret[slot] >= 0;
        result.noteNames.push_back(played ? tavlo.fingering.NoteName[slot].str() : std::string());
    }
    return result;
}

}  // namespace tavlo::name
