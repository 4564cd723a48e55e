// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the chord workshop: "Select" makes the chosen row the chord
// template, and every way out refreshes the template lists and the views.

#include <cstddef>

#include "base/number_text.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/chord_workshop.h"
#include "state/chord_workshop_edit.h"
#include "state/interfaces.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr int kKeys = 12;

int TemplateEntry(const Tavlo& tavlo) {
    const TemplateState& state = tavlo.tmpl;
    for (int e = 0; e < state.TemplateChordCount; ++e) {
        const ChordRecord& entry = state.TemplateChordList[static_cast<std::size_t>(e)];
        if (entry.Root == state.Template.Root && entry.ChordIndex == state.Template.ChordIndex) {
            return e;
        }
    }
    return -1;
}

// The template's list must hold the chosen chord, or the list would put its
// first entry in its place. A chord outside the mode (from the all-chords
// list) needs the mode box off; one on another degree of the mode needs it on.
void MakeTemplateListHoldTemplate(Tavlo& tavlo) {
    CalculateTemplateChordList(tavlo);
    if (TemplateEntry(tavlo) >= 0) return;
    tavlo.tmpl.NoModeFlag = !tavlo.tmpl.NoModeFlag;
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo, "Setting chord template: NoModeFlag = " + BoolText(tavlo.tmpl.NoModeFlag));
    }
    CalculateTemplateChordList(tavlo);
}

// While the chord window is closed its lists are not refilled, yet the
// fingerboard shows the template: build the list quietly and point it at the
// template, so the template's notes follow the new chord or the new table.
void FollowTemplateWhileWindowClosed(Tavlo& tavlo) {
    if (tavlo.windows.DiagramWindowOpen) return;
    CalculateTemplateChordList(tavlo);
    tavlo.tmpl.TemplateChordIndex = TemplateEntry(tavlo);
    UpdateChordTemplate(tavlo);
}

void LeaveRefresh(Tavlo& tavlo) {
    UpdateTemplateKeyList(tavlo);
    UpdateTemplateModeList(tavlo);
    UpdateTemplateChordList(tavlo);
    FollowTemplateWhileWindowClosed(tavlo);
    tavlo.scan.KeepScanSelection = true;
    ScanChord(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboard();
    RedrawChordViews(views);
}

bool SelectChord(Tavlo& tavlo, const ChordWorkshop& workshop) {
    const std::optional<int> chord = CurrentRowChord(workshop);
    if (!chord) return false;  // an empty list offers nothing to select
    TemplateState& state = tavlo.tmpl;
    state.TemplateKey = workshop.WorkshopKey;
    state.TemplateModeIndex = workshop.WorkshopModeIndex;
    state.Template.Root = (workshop.WorkshopKey + RootDegree(workshop)) % kKeys;
    state.Template.ChordIndex = *chord;
    MakeTemplateListHoldTemplate(tavlo);
    LeaveRefresh(tavlo);
    return true;
}

}  // namespace

bool OnChordWorkshopOk(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt) {
    if (workshop.WorkshopState == ChordWorkshopState::Browse) return SelectChord(tavlo, workshop);
    return SaveChordWorkshopEdit(tavlo, workshop, prompt);
}

bool OnChordWorkshopCancel(Tavlo& tavlo, ChordWorkshop& workshop) {
    if (workshop.WorkshopState != ChordWorkshopState::Browse) {
        return CancelChordWorkshopEdit(tavlo, workshop);
    }
    LeaveRefresh(tavlo);
    return true;
}

void OnChordWorkshopClosed(Tavlo& tavlo, ChordWorkshop& /*workshop*/) {
    LeaveRefresh(tavlo);
}

}  // namespace tavlo
