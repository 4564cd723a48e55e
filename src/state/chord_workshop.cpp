// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_workshop.h"

#include <algorithm>
#include <cstddef>

#include "base/number_text.h"
#include "library/chord_workshop_panels.h"
#include "state/interfaces.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kKeys = 12;

// Returns the library mode at WorkshopModeIndex, or a shared static mode whose Semitones are all
// -1 when the index is not below both ModeCount and kMaxModes, so callers always get a reference
// that outlives the call.
const Mode& WorkshopMode(const Tavlo& tavlo, const ChordWorkshop& workshop) {
    static const Mode kNoMode = [] {
        Mode mode;
        mode.Semitones.fill(-1);
        return mode;
    }();
    const int index = workshop.WorkshopModeIndex;
    if (index < 0 || index >= std::min(tavlo.chords.ModeCount, kMaxModes)) return kNoMode;
    return tavlo.chords.Modes[static_cast<std::size_t>(index)];
}

// Tells UpdateChordGrid whether an empty list comes from marked intervals that match no chord,
// rather than from having nothing marked.
bool AnyIntervalMarked(const ChordWorkshop& workshop) {
    return std::any_of(workshop.intervalPanels.begin(), workshop.intervalPanels.end(),
                       [](const WorkshopPanel& panel) { return panel.marked; });
}

// Keeps exactly one scale panel marked; i must be a valid panel index, which each caller checks or
// fixes at 0.
void MarkOnlyScalePanel(ChordWorkshop& workshop, int i) {
    for (WorkshopPanel& panel : workshop.scalePanels) panel.marked = false;
    workshop.scalePanels[static_cast<std::size_t>(i)].marked = true;
}

// Column 0 is blank, then name and root, and from column 3 on the word plus column-1: column 3
// gives "Int." or "Note" followed by 2, column 7 the same word followed by 6.
void FillHeaders(ChordWorkshop& workshop) {
    auto& headers = workshop.headers;
    headers[0] = "";
    headers[1] = "Name";
    headers[2] = "Root(1)";
    const char* word = workshop.ShowIntervals ? "Int." : "Note";
    for (int column = 3; column < kGridColumns; ++column) {
        headers[static_cast<std::size_t>(column)] = word + NumberText(column - 1);
    }
}

// The row's root is the note at key plus listed degree, passed as the raw sum. Each interval slot
// is shown as text or turned into a note above that root; empty slots stay empty in both views.
WorkshopGridRow ChordRow(const Tavlo& tavlo, const ChordWorkshop& workshop,
                         const ListedChord& listed) {
    const ChordRecord& type = tavlo.chords.Chords[static_cast<std::size_t>(listed.chord)];
    const std::string rootName = LookupNoteName(workshop.WorkshopKey + listed.degree);
    WorkshopGridRow row;
    row.name = rootName + type.Name;
    for (std::size_t k = 0; k < kMaxChordNotes; ++k) {
        const std::string& interval = type.Intervals[k];
        if (workshop.ShowIntervals || interval.empty()) {
            row.cells[k] = interval;
        } else {
            row.cells[k] = LookupIntervalNote(interval, rootName, workshop.ShowEnharmonicNotes);
        }
    }
    return row;
}

// The one row of an edit state: the chord being edited, with the names of
// its available marked panels.
WorkshopGridRow EditRow(const Tavlo& tavlo, const ChordWorkshop& workshop) {
    WorkshopGridRow row;
    if (workshop.WorkshopState == ChordWorkshopState::Modify) {
        row.name =
            tavlo.chords.Chords[static_cast<std::size_t>(workshop.WorkshopChordIndex)].Name + "...";
    } else {
        row.name = "<New Chord>";
    }
    // k stops at the cell count; OnIntervalPanelClicked refuses to mark more than kMaxChordNotes
    // panels anyway.
    std::size_t k = 0;
    for (const WorkshopPanel& panel : workshop.intervalPanels) {
        if (panel.available && panel.marked && k < kMaxChordNotes) row.cells[k++] = panel.caption;
    }
    return row;
}

// Changing the state must also refresh ShowIntervals, since edit states always show intervals.
void SetState(ChordWorkshop& workshop, ChordWorkshopState state) {
    workshop.WorkshopState = state;
    UpdateWorkshopState(workshop);
}

}  // namespace

std::string ChordWorkshopCaption(const ChordWorkshop& workshop) {
    switch (workshop.WorkshopState) {
        case ChordWorkshopState::Browse:
            return "Chord Workshop";
        case ChordWorkshopState::Add:
        case ChordWorkshopState::AddFromSelection:
            return "Chord Workshop: Add";
        case ChordWorkshopState::Modify:
            return "Chord Workshop: Modify";
    }
    // Reached only by a state value outside the four enumerators.
    return "Chord Workshop";
}

std::string OkCaption(const ChordWorkshop& workshop) {
    return workshop.WorkshopState == ChordWorkshopState::Browse ? "Select" : "Save";
}

bool EditCommandsEnabled(const ChordWorkshop& workshop) {
    return workshop.WorkshopState == ChordWorkshopState::Browse;
}

// Edit states have no RowChord entries, so only Browse can answer; a row outside RowChord also
// gives nothing.
std::optional<int> CurrentRowChord(const ChordWorkshop& workshop) {
    const int row = workshop.currentRow;
    if (workshop.WorkshopState != ChordWorkshopState::Browse || row < 0 ||
        row >= static_cast<int>(workshop.RowChord.size())) {
        return std::nullopt;
    }
    return workshop.RowChord[static_cast<std::size_t>(row)];
}

// Example: with ShowAllChords on and degree 4 marked, rows still use degree 0.
int RootDegree(const ChordWorkshop& workshop) {
    return workshop.ShowAllChords ? 0 : workshop.WorkshopDegree;
}

void OpenChordWorkshop(Tavlo& tavlo, ChordWorkshop& workshop) {
    WriteLog(tavlo, "Showing Chord Workshop Window");
    // Every field starts from its default, so nothing from a previous opening of the window
    // survives.
    workshop = ChordWorkshop{};
    // The double modulo wraps any key into 0..11: -1 gives 11, 14 gives 2.
    workshop.WorkshopKey = ((tavlo.tmpl.TemplateKey % kKeys) + kKeys) % kKeys;
    for (int k = 0; k < kKeys; ++k) workshop.keyList.items.push_back(LookupNoteName(k));
    workshop.keyList.selected = workshop.WorkshopKey;
    const int modes = std::clamp(tavlo.chords.ModeCount, 0, kMaxModes);
    for (int m = 0; m < modes; ++m) {
        workshop.modeList.items.push_back(tavlo.chords.Modes[static_cast<std::size_t>(m)].Name);
    }
    // With no modes the clamp gives 0, and OnWorkshopModeChosen ignores it when the mode list has
    // no such entry.
    const int mode = std::clamp(tavlo.tmpl.TemplateModeIndex, 0, std::max(0, modes - 1));
    // The mode handler also resets degree, scale marks and the all-chords option and builds a
    // first grid; the calls after it repeat those updates with the display options fixed.
    OnWorkshopModeChosen(tavlo, workshop, mode);
    workshop.ShowIntervals = true;
    workshop.ShowAllChords = false;
    MarkOnlyScalePanel(workshop, 0);
    UpdateIntervals(tavlo, workshop);
    UpdateScale(tavlo, workshop);
    UpdateShowChordCheck(tavlo, workshop);
    UpdateWorkshopState(workshop);
    UpdateChordGrid(tavlo, workshop);
}

void UpdateIntervals(const Tavlo& tavlo, ChordWorkshop& workshop) {
    workshop.intervalPanels =
        IntervalPanelsFor(WorkshopMode(tavlo, workshop), workshop.ShowAllChords);
}

void UpdateScale(const Tavlo& tavlo, ChordWorkshop& workshop) {
    auto panels = ScalePanelsFor(WorkshopMode(tavlo, workshop), workshop.WorkshopKey,
                                 workshop.ShowAllChords, workshop.ShowEnharmonicNotes);
    // Rebuilt panels take over the old marks by position, so the chosen degree stays marked across
    // key and display changes.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i].marked = workshop.scalePanels[i].marked;
    }
    workshop.scalePanels = panels;
}

void UpdateShowChordCheck(const Tavlo& tavlo, ChordWorkshop& workshop) {
    const std::string key = LookupNoteName(workshop.WorkshopKey);
    // The scale caption names the key and mode, then the note at key plus the marked degree.
    workshop.scaleOptionCaption = "'" + key + " " + WorkshopMode(tavlo, workshop).Name +
                                  "' chords in key " +
                                  LookupNoteName(workshop.WorkshopKey + workshop.WorkshopDegree);
    // The all-chords list is built on the key itself, and says so.
    workshop.allOptionCaption = "All chords in key " + key;
}

void UpdateWorkshopState(ChordWorkshop& workshop) {
    // Browse follows the "Show:" option; Add, AddFromSelection and Modify always show intervals.
    workshop.ShowIntervals = workshop.WorkshopState == ChordWorkshopState::Browse
                                 ? workshop.showOption == ShowOption::Intervals
                                 : true;
}

void UpdateChordGrid(Tavlo& tavlo, ChordWorkshop& workshop) {
    tavlo.views->SetBusyPointer(true);
    const std::vector<ListedChord> listed = ListChordTypes(
        tavlo.chords, workshop.intervalPanels, workshop.scalePanels, workshop.ShowAllChords);
    const ChordWorkshopState state = workshop.WorkshopState;
    // Marked intervals that match no listed chord turn the grid into a new-chord row
    // (AddFromSelection); once chords match again it falls back to Browse. Add and Modify are left
    // as they are.
    if (listed.empty() && state != ChordWorkshopState::Modify && AnyIntervalMarked(workshop)) {
        SetState(workshop, ChordWorkshopState::AddFromSelection);
    } else if (!listed.empty() && state == ChordWorkshopState::AddFromSelection) {
        SetState(workshop, ChordWorkshopState::Browse);
    }
    workshop.rows.clear();
    workshop.RowChord.clear();
    // In Browse, rows and RowChord grow together so each row index names its chord type; otherwise
    // the single row is the chord being edited.
    if (workshop.WorkshopState == ChordWorkshopState::Browse) {
        for (const ListedChord& entry : listed) {
            workshop.rows.push_back(ChordRow(tavlo, workshop, entry));
            workshop.RowChord.push_back(entry.chord);
        }
    } else {
        workshop.rows.push_back(EditRow(tavlo, workshop));
    }
    FillHeaders(workshop);
    // Each rebuild moves the selection back to the first row, or to none when there are no rows.
    workshop.currentRow = workshop.rows.empty() ? -1 : 0;
    tavlo.views->SetBusyPointer(false);
}

void OnWorkshopKeyChosen(Tavlo& tavlo, ChordWorkshop& workshop, int index) {
    // Choosing the current key or an index outside 0..11 changes nothing.
    if (index == workshop.WorkshopKey || index < 0 || index >= kKeys) return;
    workshop.WorkshopKey = index;
    workshop.keyList.selected = index;
    UpdateScale(tavlo, workshop);
    UpdateIntervals(tavlo, workshop);
    UpdateShowChordCheck(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnWorkshopModeChosen(Tavlo& tavlo, ChordWorkshop& workshop, int index) {
    if (!workshop.modeList.Has(index)) return;
    workshop.WorkshopModeIndex = index;
    workshop.modeList.selected = index;
    // A new mode starts over on degree 0 with the mode's own chords, since the old degree may not
    // exist in it.
    MarkOnlyScalePanel(workshop, 0);
    workshop.WorkshopDegree = 0;
    workshop.ShowAllChords = false;
    UpdateShowChordCheck(tavlo, workshop);
    UpdateIntervals(tavlo, workshop);
    UpdateScale(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnListOptionChosen(Tavlo& tavlo, ChordWorkshop& workshop, bool showAllChords) {
    // Choosing the option already in force does nothing.
    if (showAllChords == workshop.ShowAllChords) return;
    workshop.ShowAllChords = showAllChords;
    UpdateIntervals(tavlo, workshop);
    UpdateScale(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnShowOptionChosen(Tavlo& tavlo, ChordWorkshop& workshop, ShowOption option) {
    workshop.showOption = option;
    // Interval display needs no scale rebuild; the note displays do, because the enharmonic flag
    // changes the names on the scale panels.
    if (option == ShowOption::Intervals) {
        workshop.ShowIntervals = true;
        UpdateChordGrid(tavlo, workshop);
        return;
    }
    workshop.ShowIntervals = false;
    workshop.ShowEnharmonicNotes = option == ShowOption::EnharmonicNotes;
    UpdateScale(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnScalePanelClicked(Tavlo& tavlo, ChordWorkshop& workshop, int i) {
    if (i < 0 || i >= kScalePanels) return;
    const WorkshopPanel& panel = workshop.scalePanels[static_cast<std::size_t>(i)];
    // Clicking an unavailable or the already marked degree is ignored, so one degree stays marked.
    if (!panel.available || panel.marked) return;
    MarkOnlyScalePanel(workshop, i);
    workshop.WorkshopDegree = i;
    UpdateShowChordCheck(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnIntervalPanelClicked(Tavlo& tavlo, ChordWorkshop& workshop, int n) {
    if (n < 0 || n >= kIntervalPanels) return;
    WorkshopPanel& panel = workshop.intervalPanels[static_cast<std::size_t>(n)];
    if (!panel.available) return;
    if (!panel.marked) {
        // Marking past kMaxChordNotes intervals is refused with a message and leaves the panels as
        // they were; unmarking is always allowed.
        if (MarkedIntervals(workshop.intervalPanels).size() >= kMaxChordNotes) {
            tavlo.prompts->Ask(
                "A chord can only have 6 notes. Un-select an interval and try again.", Buttons::Ok,
                Icon::None, "Tavlo");
            return;
        }
        panel.marked = true;
    } else {
        panel.marked = false;
    }
    UpdateChordGrid(tavlo, workshop);
}

void OnGridRowChosen(ChordWorkshop& workshop, int row) {
    // A row outside the grid leaves the current row unchanged.
    if (row >= 0 && row < static_cast<int>(workshop.rows.size())) workshop.currentRow = row;
}

}  // namespace tavlo
