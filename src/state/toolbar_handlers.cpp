// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/toolbar_handlers.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "base/number_text.h"
#include "library/library_names.h"
#include "state/chord_scan.h"
#include "state/fingering_ops.h"
#include "state/instruments_file.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "state/voicings_window.h"

namespace tavlo {

namespace {

// Writes "Setting instrument: <setting> = " followed by ListChoiceText of the entry and its index,
// and writes nothing when logging is off.
void LogSetting(Tavlo& tavlo, const char* setting, const std::string& entry, int index) {
    if (!tavlo.log.LogEnabled) return;
    WriteLog(tavlo,
             std::string("Setting instrument: ") + setting + " = " + ListChoiceText(entry, index));
}

// Clamps the stored count into 0..kMaxInstruments so loops over Instruments never go negative or
// past the array; for example, a stored count of -3 gives 0.
int InstrumentCount(const Tavlo& tavlo) {
    return std::clamp(tavlo.instruments.InstrumentCount, 0, kMaxInstruments);
}

// Every call to Current() in this file runs only after this check, directly or through
// TuningCount, so no index outside the clamped count reaches the array.
bool CurrentInstrumentExists(const Tavlo& tavlo) {
    int current = tavlo.instruments.CurrentInstrument;
    return current >= 0 && current < InstrumentCount(tavlo);
}

// Gives zero when no instrument is current, so callers treat "no instrument" and "no tunings"
// alike.
int TuningCount(const Tavlo& tavlo) {
    if (!CurrentInstrumentExists(tavlo)) return 0;
    return std::clamp(tavlo.instruments.Current().TuningCount, 0, kMaxTunings);
}

}  // namespace

// Rebuilds kMaxCapo + 1 items, "0" up to kMaxCapo, so an item's index is its fret and OnCapoChosen
// can use the index as the capo.
void UpdateCapo(Tavlo& tavlo) {
    ChoiceList& list = tavlo.toolbar.capoList;
    list.items.resize(kMaxCapo + 1);
    for (std::size_t fret = 0; fret < list.items.size(); ++fret)
        list.items[fret] = std::to_string(fret);
    // The capo list's own handling ignores the value it already holds.
    list.selected = list.Has(tavlo.instruments.CurrentCapo) ? tavlo.instruments.CurrentCapo : -1;
    tavlo.views->ShowCapoList();
}

// When there are no tunings, the list stays cleared and nothing is selected.
void UpdateTuning(Tavlo& tavlo) {
    ChoiceList& list = tavlo.toolbar.tuningList;
    list.Clear();
    const int count = TuningCount(tavlo);
    if (count > 0) {
        const Instrument& instrument = tavlo.instruments.Current();
        for (int t = 0; t < count; ++t) {
            list.items.push_back(instrument.Tunings[static_cast<std::size_t>(t)].Name);
        }
        list.selected =
            list.Has(tavlo.instruments.CurrentTuning) ? tavlo.instruments.CurrentTuning : -1;
    }
    // The list is shown even when empty, so the selector drops the previous instrument's tunings.
    tavlo.views->ShowTuningList();
    // The open-string pitches are renewed only when a tuning exists to take them from.
    if (count > 0) UpdateOpenStringPitches(tavlo);
}

// The order matters: UpdateTuning reads the current instrument, and RefreshVoicings runs last so
// it sees the final neck.
void UpdateInstrument(Tavlo& tavlo) {
    UpdateCapo(tavlo);
    ChoiceList& list = tavlo.toolbar.instrumentList;
    list.Clear();
    for (int i = 0; i < InstrumentCount(tavlo); ++i) {
        // Each name is built from the whole span of counted instruments together with the index,
        // not from the single entry alone.
        list.items.push_back(
            InstrumentListName(std::span(tavlo.instruments.Instruments)
                                   .first(static_cast<std::size_t>(InstrumentCount(tavlo))),
                               static_cast<std::size_t>(i)));
    }
    // A current index outside the list leaves selected as Clear left it.
    if (list.Has(tavlo.instruments.CurrentInstrument)) {
        list.selected = tavlo.instruments.CurrentInstrument;
    }
    tavlo.views->ShowInstrumentList();
    UpdateTuning(tavlo);
    if (tavlo.midi.MidiEnabled) ShowInstrumentMIDIPatch(tavlo);
    RefreshVoicings(tavlo);
}

void ShowInstrumentMIDIPatch(Tavlo& tavlo) {
    const auto& patches = tavlo.midi.MidiPatchesTable;
    // Keeps PatchIndex inside the table; for example, a PatchIndex of 200 with 128 names picks
    // entry 127.
    const int patch = std::clamp(tavlo.midi.PatchIndex, 0, static_cast<int>(patches.size()) - 1);
    // Without an output the label keeps saying so rather than name a sound nobody hears.
    tavlo.toolbar.instrumentSoundText = tavlo.midi.MidiEnabled
                                            ? "MIDI: " + patches[static_cast<std::size_t>(patch)]
                                            : "<< MIDI not enabled >>";
    tavlo.views->ShowInstrumentMIDIPatch();
}

void OnInstrumentChosen(Tavlo& tavlo, int index) {
    InstrumentLibrary& library = tavlo.instruments;
    // Choosing the current instrument again, or an index outside the counted instruments, does
    // nothing.
    if (index == library.CurrentInstrument || index < 0 || index >= InstrumentCount(tavlo)) return;
    LogSetting(tavlo, "Instrument", library.Instruments[static_cast<std::size_t>(index)].Name,
               index);
    library.CurrentInstrument = index;
    tavlo.toolbar.instrumentList.selected = tavlo.toolbar.instrumentList.Has(index) ? index : -1;
    // The tuning is reset before UpdateTuning because that call selects the entry at
    // CurrentTuning.
    library.CurrentTuning = 0;
    UpdateTuning(tavlo);
    // The capo is likewise reset before UpdateCapo, so the new neck starts without a capo.
    library.CurrentCapo = 0;
    UpdateCapo(tavlo);
    // A grip means nothing on another neck.
    MuffleAllStrings(tavlo);
    // The layout is recomputed before the fingerboard and its dots are drawn, and the chord is
    // scanned from the muffled strings before the chord views redraw.
    Views& views = *tavlo.views;
    views.UpdateFingerboardLayout();
    views.UpdateFingerboard();
    views.DrawFingerboardDots();
    ScanChord(tavlo);
    RedrawChordViews(views);
    RefreshVoicings(tavlo);
}

void OnTuningChosen(Tavlo& tavlo, int index) {
    InstrumentLibrary& library = tavlo.instruments;
    // The bound is the current instrument's clamped tuning count, so an index past the listed
    // tunings is ignored.
    if (index == library.CurrentTuning || index < 0 || index >= TuningCount(tavlo)) return;
    LogSetting(tavlo, "Tuning", library.Current().Tunings[static_cast<std::size_t>(index)].Name,
               index);
    library.CurrentTuning = index;
    tavlo.toolbar.tuningList.selected = tavlo.toolbar.tuningList.Has(index) ? index : -1;
    // The frets stay: the same grip now sounds other notes.
    UpdateOpenStringPitches(tavlo);
    ScanAndRedraw(tavlo);
    RefreshVoicings(tavlo);
}

void OnCapoChosen(Tavlo& tavlo, int index) {
    // The valid range is 0..kMaxCapo inclusive, which matches the kMaxCapo + 1 items UpdateCapo
    // builds.
    if (index == tavlo.instruments.CurrentCapo || index < 0 || index > kMaxCapo) return;
    LogSetting(tavlo, "Capo", std::to_string(index), index);
    ChangeCapo(tavlo, index);
    tavlo.toolbar.capoList.selected = tavlo.toolbar.capoList.Has(index) ? index : -1;
    // The chord is scanned after ChangeCapo, so the redrawn views show the capoed pitches.
    ScanChord(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboardLayout();
    views.UpdateFingerboard();
    RedrawChordViews(views);
    RefreshVoicings(tavlo);
}

}  // namespace tavlo
