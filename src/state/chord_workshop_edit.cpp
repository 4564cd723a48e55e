// SPDX-License-Identifier: GPL-3.0-or-later
// Adding, changing and removing chord types in the chord workshop.

#include <algorithm>
#include <cstddef>

#include "library/chord_masks.h"
#include "library/chord_sort.h"
#include "library/chord_type_check.h"
#include "library/chord_workshop_panels.h"
#include "library/library_names.h"
#include "state/chord_workshop_edit.h"
#include "state/interfaces.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr const char* kEditTitle = "Chord Workshop";

bool Confirm(Tavlo& tavlo, const std::string& question) {
    return tavlo.prompts->Ask(question, Buttons::YesNo, Icon::Question, kEditTitle) == Answer::Yes;
}

void Tell(Tavlo& tavlo, const std::string& text, Icon icon) {
    tavlo.prompts->Ask(text, Buttons::Ok, icon, "Tavlo");
}

ChordRecord& ChordAt(Tavlo& tavlo, int c) {
    return tavlo.chords.Chords[static_cast<std::size_t>(c)];
}

bool SameChordType(const ChordRecord& a, const ChordRecord& b) {
    return a.Name == b.Name && a.Description == b.Description &&
           std::equal(a.Intervals.begin(), a.Intervals.begin() + kChordSlots, b.Intervals.begin());
}

bool TemplateHasChordType(const Tavlo& tavlo) {
    const int index = tavlo.tmpl.Template.ChordIndex;
    return index >= 0 && index < tavlo.chords.ChordCount;
}

// Sorting may move every chord type; the template stays on the type it names
// rather than quietly take whichever type lands on its old index.
void SortKeepingTemplate(Tavlo& tavlo) {
    const bool anchored = TemplateHasChordType(tavlo);
    const ChordRecord kept =
        anchored ? ChordAt(tavlo, tavlo.tmpl.Template.ChordIndex) : ChordRecord{};
    SortChords(tavlo.chords);
    if (!anchored) return;
    for (int c = 0; c < tavlo.chords.ChordCount; ++c) {
        if (SameChordType(ChordAt(tavlo, c), kept)) {
            tavlo.tmpl.Template.ChordIndex = c;
            return;
        }
    }
}

void FillIntervals(ChordRecord& chord, const std::vector<MarkedInterval>& marked) {
    chord.PitchClasses.fill(false);
    for (std::size_t k = 0; k < kChordSlots; ++k) {
        const bool used = k < marked.size();
        chord.Intervals[k] = used ? marked[k].name : "";
        chord.Semitones[k] = used ? marked[k].panel : -1;
        if (used) {
            chord.PitchClasses[static_cast<std::size_t>(marked[k].panel % 12)] = true;
            chord.IntervalCount = static_cast<int>(k) + 1;
        }
    }
}

// The marked intervals when they make a chord type the library can keep;
// otherwise says why and gives nothing.
std::optional<std::vector<MarkedInterval>> CheckedIntervals(Tavlo& tavlo,
                                                            const ChordWorkshop& workshop) {
    std::vector<MarkedInterval> marked = MarkedIntervals(workshop.intervalPanels);
    if (auto fault = ChordTypeFault(marked)) {
        Tell(tavlo, *fault, Icon::Exclamation);
        return std::nullopt;
    }
    return marked;
}

bool NamesStorable(Tavlo& tavlo, const std::string& name, const std::string& description) {
    for (const std::string* text : {&name, &description}) {
        if (auto fault = StoredNameFault(*text)) {
            Tell(tavlo, *fault, Icon::Exclamation);
            return false;
        }
    }
    return true;
}

bool LibraryFull(Tavlo& tavlo) {
    if (tavlo.chords.ChordCount < kWorkshopMaxChordTypes) return false;
    Tell(tavlo, "Maximum number of chord types reached", Icon::Critical);
    return true;
}

enum class Outcome { Refused, Declined, Done };

Outcome AddChordType(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt) {
    if (LibraryFull(tavlo)) return Outcome::Refused;
    auto marked = CheckedIntervals(tavlo, workshop);
    if (!marked) return Outcome::Refused;
    ChordRecord added;
    added.Name = "New Chord";
    added.Description = "New Chord Description";
    prompt.AskChordName(added.Name, added.Description);
    if (!NamesStorable(tavlo, added.Name, added.Description)) return Outcome::Refused;
    if (!Confirm(tavlo, "Add '..." + added.Name + "' chord definition?")) return Outcome::Declined;
    FillIntervals(added, *marked);
    workshop.WorkshopChordIndex = tavlo.chords.ChordCount;
    ChordAt(tavlo, tavlo.chords.ChordCount++) = added;
    SortKeepingTemplate(tavlo);
    return Outcome::Done;
}

// The new name, like the new intervals, counts only with a Yes.
Outcome ModifyChordType(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt) {
    auto marked = CheckedIntervals(tavlo, workshop);
    if (!marked) return Outcome::Refused;
    ChordRecord changed = ChordAt(tavlo, workshop.WorkshopChordIndex);
    prompt.AskChordName(changed.Name, changed.Description);
    if (!NamesStorable(tavlo, changed.Name, changed.Description)) return Outcome::Refused;
    if (!Confirm(tavlo, "Change '..." + changed.Name + "' chord definition?")) {
        return Outcome::Declined;
    }
    FillIntervals(changed, *marked);
    ChordAt(tavlo, workshop.WorkshopChordIndex) = changed;
    SortKeepingTemplate(tavlo);
    return Outcome::Done;
}

void RemoveChordType(Tavlo& tavlo, ChordWorkshop& workshop) {
    const int removed = workshop.WorkshopChordIndex;
    if (!Confirm(tavlo, "Delete '..." + ChordAt(tavlo, removed).Name + "' chord definition?")) {
        return;
    }
    auto& chords = tavlo.chords.Chords;
    std::move(chords.begin() + removed + 1, chords.begin() + tavlo.chords.ChordCount,
              chords.begin() + removed);
    --tavlo.chords.ChordCount;
    RefreshChordMasks(tavlo.chords);
    // No sort follows: only the types after the removed one move down.
    int& templateChord = tavlo.tmpl.Template.ChordIndex;
    if (templateChord > removed) {
        --templateChord;
    } else if (templateChord == removed) {
        templateChord = 0;  // its type is gone: the first type stands in
    }
}

void BackToBrowse(Tavlo& tavlo, ChordWorkshop& workshop) {
    for (WorkshopPanel& panel : workshop.intervalPanels) panel.marked = false;
    workshop.WorkshopState = ChordWorkshopState::Browse;
    UpdateWorkshopState(workshop);
    UpdateChordGrid(tavlo, workshop);
}

}  // namespace

void OnChordWorkshopAdd(Tavlo& tavlo, ChordWorkshop& workshop) {
    if (workshop.WorkshopState != ChordWorkshopState::Browse || LibraryFull(tavlo)) return;
    workshop.WorkshopState = ChordWorkshopState::Add;
    UpdateWorkshopState(workshop);
    UpdateChordGrid(tavlo, workshop);
}

void OnChordWorkshopModify(Tavlo& tavlo, ChordWorkshop& workshop) {
    const std::optional<int> chord = CurrentRowChord(workshop);
    if (!chord) return;
    workshop.WorkshopChordIndex = *chord;
    workshop.WorkshopState = ChordWorkshopState::Modify;
    UpdateWorkshopState(workshop);
    for (WorkshopPanel& panel : workshop.intervalPanels) panel.marked = false;
    // The type's intervals above the key's root, offered or not. A panel the
    // mode does not offer shows the type's own name, so that it can be seen,
    // un-selected, and stored under the name it had.
    const ChordRecord& type = ChordAt(tavlo, *chord);
    for (std::size_t k = 0; k < kChordSlots; ++k) {
        const int n = type.Semitones[k];
        if (n < 0 || n >= kIntervalPanels) continue;
        WorkshopPanel& panel = workshop.intervalPanels[static_cast<std::size_t>(n)];
        if (!panel.available) {
            panel.available = true;
            panel.caption = type.Intervals[k];
        }
        panel.marked = true;
    }
    UpdateChordGrid(tavlo, workshop);
}

void OnChordWorkshopRemove(Tavlo& tavlo, ChordWorkshop& workshop) {
    const std::optional<int> chord = CurrentRowChord(workshop);
    if (!chord) return;
    workshop.WorkshopChordIndex = *chord;
    RemoveChordType(tavlo, workshop);
    UpdateChordGrid(tavlo, workshop);
}

// Save in an edit state; "Select" lives with the leave refresh.
bool SaveChordWorkshopEdit(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt) {
    const Outcome outcome = workshop.WorkshopState == ChordWorkshopState::Modify
                                ? ModifyChordType(tavlo, workshop, prompt)
                                : AddChordType(tavlo, workshop, prompt);
    // A refusal keeps the marks, so the user can mend them and save again.
    if (outcome != Outcome::Refused) BackToBrowse(tavlo, workshop);
    return false;
}

bool CancelChordWorkshopEdit(Tavlo& tavlo, ChordWorkshop& workshop) {
    BackToBrowse(tavlo, workshop);
    return false;
}

}  // namespace tavlo
