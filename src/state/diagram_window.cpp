// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/diagram_window.h"

#include <cstddef>

#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/current_strings.h"
#include "state/log.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "state/view_window_entry.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// TemplateMode 0 is what DiagramCheckStates reads as the template box being checked.
constexpr int kTemplateChord = 0;
// BassMode 0 is what DiagramCheckStates reads as the bass box being checked.
constexpr int kShowBass = 0;

// The boxes start as "Mode:" checked and the other three unchecked; a box
// that the stored options change does what the user's click would do.
void SetCheckBoxes(Tavlo& tavlo) {
    // This is copied before the wanted states are read, so the sharp box follows the enharmonic
    // option.
    tavlo.scan.SharpCheckShown = tavlo.scan.EnharmonicEquivalents;
    const DiagramChecks wanted = DiagramCheckStates(tavlo);
    // A handler runs only for a box whose wanted state differs from its starting state.
    if (!wanted.mode) OnModeCheckClicked(tavlo, false);
    if (wanted.templateOn) OnTemplateCheckClicked(tavlo, true);
    if (wanted.bass) OnBassCheckClicked(tavlo, true);
    if (wanted.sharp) OnSharpCheckClicked(tavlo, true);
}

}  // namespace

// The boxes are set before the lists are refilled, since a box's handler can change NoModeFlag,
// which the template chord list depends on.
void OnDiagramWindowLoaded(Tavlo& tavlo) {
    MarkViewWindowShown(tavlo, ViewWindow::Diagram);
    ScanChord(tavlo);
    SetCheckBoxes(tavlo);
    UpdateScanModeList(tavlo);
    UpdateTemplateKeyList(tavlo);
    UpdateTemplateModeList(tavlo);
    UpdateTemplateChordList(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboard();
    RedrawChordViews(views);
}

void OnDiagramWindowUnloaded(Tavlo& tavlo, float left, float top) {
    // The window's position is kept as it unloads.
    KeepViewWindowPlace(tavlo, ViewWindow::Diagram, {left, top});
}

DiagramChecks DiagramCheckStates(const Tavlo& tavlo) {
    // The order is mode, template, bass, sharp. Mode is checked when NoModeFlag is off.
    return {!tavlo.tmpl.NoModeFlag, tavlo.tmpl.TemplateMode == kTemplateChord,
            tavlo.scan.BassMode == kShowBass, tavlo.scan.SharpCheckShown};
}

void OnChartPressed(Tavlo& tavlo) {
    // A press starts the fingered chord; the release on the chart stops it.
    SoundFingeredChord(tavlo, kSoundPress);
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Sounding chord (chord diagram clicked)");
}

void OnChartReleased(Tavlo& tavlo) {
    SoundFingeredChord(tavlo, kSoundRelease);
}

ChartInput ChartInputFromState(const Tavlo& tavlo) {
    ChartInput input;
    const CurrentStrings strings = ReadCurrentStrings(tavlo);
    input.stringCount = strings.count;
    input.fretCount = CurrentFretCount(tavlo);
    input.capo = tavlo.instruments.CurrentCapo;
    // Only the current strings are filled. A missing tuning yields no strings and leaves every
    // slot at its default.
    for (int s = 0; s < strings.count; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        input.frets[slot] = tavlo.fingering.Fret[slot];
        input.noteNames[slot] = tavlo.fingering.NoteName[slot];
        // A string's tuning name is the pitch class it sounds open, at fret 0.
        input.tuningNames[slot] = LookupNoteName(strings.PitchClass(s, 0));
    }
    const DiagramOptions& options = tavlo.diagram;
    input.showTuning = options.DiagramTuningFlag != 0;
    input.showPlayedNotes = options.DiagramPlayedNotesFlag != 0;
    input.showCapoPosition = options.DiagramCapoPositionFlag != 0;
    input.showChordPosition = options.DiagramChordPositionFlag != 0;
    input.range = ChartRange(options.DiagramRange);
    input.startAtLowestFret = tavlo.player.ChartStartsAtLowestFret;
    input.leftHanded = tavlo.player.LeftHanded;
    const ScanState& scan = tavlo.scan;
    // The title is set only when the selected scan result lies within 0..ScanResultCount-1;
    // otherwise it stays at its default.
    if (scan.SelectedScanResult >= 0 && scan.SelectedScanResult < scan.ScanResultCount) {
        input.title = scan.ScanResults[static_cast<std::size_t>(scan.SelectedScanResult)].Name;
    }
    return input;
}

ChartInput PrintedChartFromState(const Tavlo& tavlo) {
    ChartInput input = ChartInputFromState(tavlo);
    // A printed chart always starts at the lowest fret, whatever the player option says.
    input.startAtLowestFret = true;
    return input;
}

}  // namespace tavlo
