// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/notation_window.h"

#include <cstddef>

#include "state/current_strings.h"
#include "state/tavlo.h"
#include "state/view_window_entry.h"

namespace tavlo {

namespace {

// The chord's name, or " ..." when none is selected (or the selection points
// at no result).
std::string NotationTitle(const Tavlo& tavlo) {
    const ScanState& scan = tavlo.scan;
    const int selected = scan.SelectedScanResult;
    if (selected < 0 || selected >= scan.ScanResultCount || selected >= kMaxScanResults) {
        return " ...";
    }
    return scan.ScanResults[static_cast<std::size_t>(selected)].Name;
}

// The staff writes pitch number p at the key 48 + p, an octave above the
// rising rule's sound, as guitar music is written; an instrument written at
// pitch, or moved by its register, is shifted to match.
int WrittenShift(const Fingering& fingering) {
    return fingering.RegisterShift + (fingering.WrittenOctaveUp ? 0 : -12);
}

std::vector<StaffNote> PlayedNotes(const Tavlo& tavlo) {
    const Fingering& fingering = tavlo.fingering;
    const int shift = WrittenShift(fingering);
    std::vector<StaffNote> notes;
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (fingering.Fret[i] < 0) continue;
        notes.push_back(
            {s, fingering.OpenPitch[i] + fingering.Fret[i] + shift, fingering.NoteName[i].str()});
    }
    return notes;
}

}  // namespace

void OnNotationWindowLoaded(Tavlo& tavlo) {
    MarkViewWindowShown(tavlo, ViewWindow::Notation);
    tavlo.views->UpdateNotation();
}

void OnNotationWindowUnloaded(Tavlo& tavlo, WindowPosition position) {
    KeepViewWindowPlace(tavlo, ViewWindow::Notation, position);
}

void OnOctaveUpClicked(Tavlo& tavlo) {
    if (tavlo.OctaveShift <= 0) ++tavlo.OctaveShift;
    tavlo.views->UpdateNotation();
}

void OnOctaveDownClicked(Tavlo& tavlo) {
    if (tavlo.OctaveShift >= 0) --tavlo.OctaveShift;
    tavlo.views->UpdateNotation();
}

StaffDrawing DrawNotation(Tavlo& tavlo) {
    StaffDrawing drawing = LayOutStaff(PlayedNotes(tavlo), tavlo.OctaveShift, NotationTitle(tavlo));
    for (const StaffStepOf& written : drawing.steps) {
        tavlo.fingering.StaffStep[static_cast<std::size_t>(written.string)] = written.step;
    }
    return drawing;
}

}  // namespace tavlo
