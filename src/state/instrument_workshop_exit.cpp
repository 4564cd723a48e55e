// SPDX-License-Identifier: GPL-3.0-or-later
// Tune mode, and leaving the instrument workshop with or without its changes.

#include <algorithm>
#include <cstddef>

#include "base/number_text.h"
#include "library/instrument_library_check.h"
#include "library/octave_marks.h"
#include "library/open_strings.h"
#include "library/registers.h"
#include "state/chord_scan.h"
#include "state/instrument_workshop.h"
#include "state/interfaces.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"
#include "state/tuning_options.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Title shown on every prompt raised from the workshop.
constexpr const char* kTitle = "Tavlo";
constexpr int kNotesPerOctave = 12;

// Returns true only for a Yes answer; any other answer the prompt gives counts as no.
bool Confirm(Tavlo& tavlo, const std::string& question) {
    return tavlo.prompts->Ask(question, Buttons::YesNo, Icon::Question, kTitle) == Answer::Yes;
}

// Builds a Tuning from the tune-mode working copy (notes, octave marks, register) without touching
// the stored tuning, so the string names can preview an edit before it is saved.
Tuning TunedTuning(const InstrumentWorkshop& workshop) {
    Tuning tuning;
    std::copy_n(workshop.TuneNotes.begin(), kMaxStrings, tuning.Notes.begin());
    tuning.Octaves = workshop.TuneOctaves;
    tuning.Register = workshop.TuneRegister;
    return tuning;
}

// Clears the string highlight whenever the mode changes, so no string stays marked from an earlier
// tune session.
void UpdateWorkshopMode(InstrumentWorkshop& workshop) {
    workshop.highlightedString = -1;
}

// Returns to normal mode and refreshes the workshop's instrument display; both exit and cancel
// call this in tune mode, and exit does so only after writing the edited tuning back.
void LeaveTuneMode(InstrumentWorkshop& workshop) {
    workshop.mode = WorkshopMode::Normal;
    UpdateWorkshopMode(workshop);
    UpdateWorkshopInstrument(workshop);
}

// True only when an instrument is shown and the tuning index lies in its tuning list; with 3
// tunings, index 3 fails. It guards every ShownTuning() call here.
bool ShownTuningExists(const InstrumentWorkshop& workshop) {
    return workshop.WorkshopInstrumentCount > 0 && workshop.WorkshopTuningIndex >= 0 &&
           workshop.WorkshopTuningIndex < workshop.Shown().TuningCount;
}

// Copies the first WorkshopInstrumentCount instruments into the library and makes the workshop's
// selection current. The tuning resets to 0 because the old tuning index may not exist on the new
// instrument.
void StoreWorkshopInstruments(Tavlo& tavlo, const InstrumentWorkshop& workshop) {
    InstrumentLibrary& library = tavlo.instruments;
    std::copy_n(workshop.WorkshopInstruments.begin(), workshop.WorkshopInstrumentCount,
                library.Instruments.begin());
    library.InstrumentCount = workshop.WorkshopInstrumentCount;
    library.CurrentInstrument = workshop.WorkshopInstrumentIndex;
    library.CurrentTuning = 0;
}

// A grip means nothing on another neck: a new instrument starts muted and
// without a capo, as a choice in the main window does; a neck that lost
// strings forgets the frets of the strings it no longer has.
void FitFingeringToInstrument(Tavlo& tavlo, int oldInstrument) {
    const InstrumentLibrary& library = tavlo.instruments;
    // The same instrument keeps the frets of the strings it still has. A 6-string neck cut to 4
    // strings mutes strings 4 and 5, while a different instrument keeps none and mutes every
    // string.
    const int keptStrings =
        library.CurrentInstrument == oldInstrument ? library.Current().StringCount : 0;
    if (library.CurrentInstrument != oldInstrument) tavlo.instruments.CurrentCapo = 0;
    // std::max keeps the loop from starting below 0 if a string count were negative.
    for (int s = std::max(0, keptStrings); s < kMaxStrings; ++s) {
        tavlo.fingering.Fret[static_cast<std::size_t>(s)] = -1;
        tavlo.fingering.InTemplate[static_cast<std::size_t>(s)] = false;
    }
    // -1 redraws the fingering of every string.
    tavlo.views->UpdateFingering(-1);
}

}  // namespace

// Enters tune mode only when a tuning is shown. It copies that tuning's notes, octave marks and
// register into working fields; later edits touch only these copies until exit writes them back.
void OnTune(InstrumentWorkshop& workshop) {
    if (!ShownTuningExists(workshop)) return;
    workshop.mode = WorkshopMode::Tune;
    const Tuning& tuning = workshop.ShownTuning();
    std::copy_n(tuning.Notes.begin(), kMaxStrings, workshop.TuneNotes.begin());
    workshop.TuneOctaves = tuning.Octaves;
    workshop.TuneRegister = tuning.Register;
    UpdateWorkshopMode(workshop);
    workshop.characteristicsText = "Select a string";
}

void OnStringPanelClicked(InstrumentWorkshop& workshop, int s) {
    // Clicks beyond the shown instrument's strings are ignored. s is zero-based, so string 0 reads
    // as "string 1".
    if (workshop.WorkshopInstrumentCount == 0 || s < 0 || s >= workshop.Shown().StringCount) return;
    workshop.TuneString = s;
    workshop.characteristicsText = "Pick a tuning for string " + NumberText(s + 1);
    workshop.highlightedString = s;
}

void OnWorkshopNote(InstrumentWorkshop& workshop, int n) {
    // Only pitch classes 0 to 11 are accepted.
    if (n < 0 || n >= kNotesPerOctave) return;
    workshop.emphasisedNote = n;
    // An out-of-range TuneString falls on the nearest valid string instead of writing outside the
    // arrays.
    const auto s = static_cast<std::size_t>(std::clamp(workshop.TuneString, 0, kMaxStrings - 1));
    workshop.TuneNotes[s] = n;
    // The string's caption follows the chosen note at once.
    workshop.stringCaptions[s] = LookupNoteName(n);
}

// Acts only in tune mode, and only for strings within both the shown string count and kMaxStrings.
void OnOctaveMarkClicked(InstrumentWorkshop& workshop, int s, bool ticked) {
    if (workshop.mode != WorkshopMode::Tune || workshop.WorkshopInstrumentCount == 0 || s < 0 ||
        s >= std::min(workshop.Shown().StringCount, kMaxStrings)) {
        return;
    }
    int& octaves = workshop.TuneOctaves[static_cast<std::size_t>(s)];
    // A box ticked again keeps a two-octave mark read from the options.
    octaves = ticked ? std::max(octaves, 1) : 0;
}

// A mark of 2 or more reads "15ma"; anything lower reads "8va", which is the caption for a ticked
// box.
std::string OctaveMarkCaption(int octaves) {
    return octaves >= 2 ? "15ma" : "8va";
}

// A register outside kLowestRegister..kHighestRegister is ignored, and the previous choice stays.
void OnRegisterChosen(InstrumentWorkshop& workshop, int octave) {
    if (workshop.mode != WorkshopMode::Tune || octave < kLowestRegister ||
        octave > kHighestRegister) {
        return;
    }
    workshop.TuneRegister = octave;
}

// A chosen register wins. Without one, a first string marked one octave up gives kRuleOctave + 1.
int TunedRegister(const InstrumentWorkshop& workshop) {
    // Without a register the first string sounds in the rising rule's
    // octave, raised by its own mark.
    return workshop.TuneRegister.value_or(kRuleOctave + workshop.TuneOctaves[0]);
}

// Returns empty text when there is no instrument; otherwise it names the working copy's strings
// for the shown string count.
std::string TunedStringNames(const InstrumentWorkshop& workshop) {
    if (workshop.WorkshopInstrumentCount == 0) return {};
    return OpenStringNames(TunedTuning(workshop), workshop.Shown().StringCount);
}

// Returns true only when the workshop may close with its changes stored. In tune mode, exit saves
// the tuning and returns false, so the workshop stays open.
bool OnInstrumentWorkshopExit(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    if (workshop.mode == WorkshopMode::Tune) {
        // "Save" tunes whichever tuning is shown now.
        if (ShownTuningExists(workshop)) {
            Tuning& tuning = workshop.ShownTuning();
            // The clamp keeps the copies below within both the tuning arrays and the shown
            // strings.
            const int strings = std::clamp(workshop.Shown().StringCount, 0, kMaxStrings);
            std::copy_n(workshop.TuneNotes.begin(), strings, tuning.Notes.begin());
            // Octave marks are zeroed first, so strings beyond the count keep no stale marks.
            tuning.Octaves.fill(0);
            std::copy_n(workshop.TuneOctaves.begin(), strings, tuning.Octaves.begin());
            // An unset register stays unset in the saved tuning.
            tuning.Register = workshop.TuneRegister;
        }
        LeaveTuneMode(workshop);
        return false;
    }
    // An invalid instrument table is reported and the workshop stays open; nothing is stored.
    if (auto fault =
            InstrumentTableFault(workshop.WorkshopInstruments, workshop.WorkshopInstrumentCount)) {
        tavlo.prompts->Ask(*fault, Buttons::Ok, Icon::Exclamation, kTitle);
        return false;
    }
    if (!Confirm(tavlo, "Save instrument changes?")) return false;
    // Recorded before storing, so the fingering step can tell whether the current instrument
    // changed.
    const int oldInstrument = tavlo.instruments.CurrentInstrument;
    StoreWorkshopInstruments(tavlo, workshop);
    // The marks travel with their tunings through renames and deletions; the
    // options follow now, so the exit save writes them.
    StoreTuningOptions(tavlo);
    // The fingering is fitted before UpdateInstrument and ScanChord, so the scan sees frets only
    // on strings that exist.
    FitFingeringToInstrument(tavlo, oldInstrument);
    UpdateInstrument(tavlo);
    ScanChord(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboardLayout();  // the neck may have other strings or dots now
    views.UpdateFingerboard();
    views.DrawFingerboardDots();
    RedrawChordViews(views);
    return true;
}

// In tune mode, cancel drops the working copy and stays open. Otherwise, after a Yes, the library
// is left as it was and the views are redrawn from it.
bool OnInstrumentWorkshopCancel(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    if (workshop.mode == WorkshopMode::Tune) {
        LeaveTuneMode(workshop);
        return false;
    }
    if (!Confirm(tavlo, "Exit workshop without saving changes?")) return false;
    UpdateInstrument(tavlo);
    ScanChord(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboard();
    RedrawChordViews(views);
    return true;
}

}  // namespace tavlo
