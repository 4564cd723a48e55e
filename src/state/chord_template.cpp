// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_template.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "analysis/pitch_set.h"
#include "analysis/template_chords.h"
#include "base/number_text.h"
#include "library/chord_masks.h"
#include "state/chord_scan.h"
#include "state/current_strings.h"
#include "state/log.h"
#include "state/messages.h"
#include "state/tavlo.h"
#include "state/voicings_window.h"
#include "theory/chord_tone_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kSlots = 6;
constexpr int kTemplateNone = 1;
constexpr int kFingerFirstMessage = 6;  // "finger a chord first"

void LogSetting(Tavlo& tavlo, const std::string& text) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Setting chord template: " + text);
}

// The template records a chord only while its root and type exist.
bool TemplateChordExists(const Tavlo& tavlo) {
    const ChordRecord& chord = tavlo.tmpl.Template;
    return chord.Root >= 0 && chord.Root < 12 && chord.ChordIndex >= 0 &&
           chord.ChordIndex < std::min(tavlo.chords.ChordCount, kMaxChords);
}

void ClearTemplateSlots(ChordRecord& chord) {
    for (std::size_t j = 0; j < kSlots; ++j) {
        chord.Semitones[j] = -1;
        chord.Intervals[j].clear();
        chord.NoteNames[j].clear();
    }
}

struct TemplateMarks {
    std::array<bool, 7> inTemplate{};    // per string: its fingered note is a template note
    std::array<bool, kSlots> noteRed{};  // per template note: some string sounds it
};

// Which fingered notes belong to the template; strings beyond the current
// instrument's are never marked.
TemplateMarks FingeredTemplateMarks(const Tavlo& tavlo) {
    const TemplateState& state = tavlo.tmpl;
    TemplateMarks marks;
    if (state.TemplateMode == kTemplateNone) return marks;
    const int capo = tavlo.instruments.CurrentCapo;
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) {
        auto slot = static_cast<std::size_t>(s);
        int fret = tavlo.fingering.Fret[slot];
        if (fret < 0 || fret < capo) continue;
        int pitchClass = StringPitchClass(tavlo, s, fret);
        for (std::size_t t = 0; t < kSlots; ++t) {
            if (state.Template.Semitones[t] == pitchClass) {
                marks.inTemplate[slot] = true;
                marks.noteRed[t] = true;
                break;
            }
        }
    }
    return marks;
}

// The panel caption, the note labels and which fingered notes belong to the
// template: all only shown by the chord diagram window.
// An empty chord list gives no template: the caption says so rather than
// keep the description of a chord that is gone.
void ShowTemplateInWindow(Tavlo& tavlo, bool hasChord) {
    TemplateState& state = tavlo.tmpl;
    const bool templateOn = state.TemplateMode != kTemplateNone;
    state.frameCaption =
        templateOn && hasChord ? "Template: " + state.Template.Description : "Template: None";
    const TemplateMarks marks = FingeredTemplateMarks(tavlo);
    state.templateNoteRed = marks.noteRed;
    const auto strings = static_cast<std::size_t>(CurrentStringCount(tavlo));
    std::copy_n(marks.inTemplate.begin(), strings, tavlo.fingering.InTemplate.begin());
    tavlo.views->ShowChordTemplate();
}

int FindTemplateEntry(const TemplateState& state, int chordIndex, int root, bool anyRoot) {
    for (int e = 0; e < state.TemplateChordCount; ++e) {
        const ChordRecord& entry = state.TemplateChordList[static_cast<std::size_t>(e)];
        if (entry.ChordIndex == chordIndex && (anyRoot || entry.Root == root)) return e;
    }
    return -1;
}

// After a key, mode, spelling or mode-box change: the chord list follows, and
// the chord the user picked in the result list survives the rescan.
void RefillListAndRescan(Tavlo& tavlo) {
    tavlo.scan.KeepScanSelection = true;
    UpdateTemplateChordList(tavlo);
    ScanAndRedraw(tavlo);
}

}  // namespace

void CalculateTemplateChordList(Tavlo& tavlo) {
    TemplateState& state = tavlo.tmpl;
    state.TemplateChordCount =
        ListTemplateChords(tavlo.chords, state.TemplateKey, state.TemplateModeIndex,
                           state.NoModeFlag, state.TemplateChordList, PlayerRootSpellings(tavlo));
}

void UpdateTemplateChordList(Tavlo& tavlo) {
    if (!tavlo.windows.DiagramWindowOpen) return;
    CalculateTemplateChordList(tavlo);
    TemplateState& state = tavlo.tmpl;
    const int count = state.TemplateChordCount;
    state.chordList.items.resize(static_cast<std::size_t>(count));
    for (std::size_t e = 0; e < state.chordList.items.size(); ++e) {
        state.chordList.items[e] = state.TemplateChordList[e].Name;
    }
    // Keep the template's own entry wherever the new list puts it.
    int index = state.TemplateChordIndex;
    const ChordRecord& chord = state.Template;
    if (index < 0 || index >= count ||
        state.TemplateChordList[static_cast<std::size_t>(index)].Root != chord.Root ||
        state.TemplateChordList[static_cast<std::size_t>(index)].ChordIndex != chord.ChordIndex) {
        index = std::max(0, FindTemplateEntry(state, chord.ChordIndex, chord.Root, false));
    }
    state.TemplateChordIndex = index;
    // The chord list's own handling ignores the entry it already holds.
    state.chordList.selected = count > 0 ? index : -1;
    tavlo.views->ShowTemplateChordList();
    UpdateChordTemplate(tavlo);
}

void UpdateChordTemplate(Tavlo& tavlo) {
    TemplateState& state = tavlo.tmpl;
    const bool windowOpen = tavlo.windows.DiagramWindowOpen;
    bool hasChord = true;
    if (state.TemplateChordIndex >= 0 && state.TemplateChordIndex < state.TemplateChordCount) {
        const ChordRecord& entry =
            state.TemplateChordList[static_cast<std::size_t>(state.TemplateChordIndex)];
        state.Template.Root = entry.Root;
        state.Template.ChordIndex = entry.ChordIndex;
    } else {
        // No entry to read. An empty list on screen means no template; while
        // the window is closed the list has not been built, and the template
        // restored from the workspace stands.
        hasChord = !windowOpen;
    }
    if (hasChord && TemplateChordExists(tavlo) && state.TemplateMode != kTemplateNone) {
        SpellTemplateChord(tavlo.chords, tavlo.scan.EnharmonicEquivalents, tavlo.tmpl.Template,
                           PlayerRootSpellings(tavlo));
    } else {
        ClearTemplateSlots(state.Template);
    }
    if (windowOpen) ShowTemplateInWindow(tavlo, hasChord && TemplateChordExists(tavlo));
    FollowTemplateChord(tavlo);
}

void FollowFingeredTemplateNotes(Tavlo& tavlo) {
    if (!tavlo.windows.DiagramWindowOpen) return;
    const TemplateMarks marks = FingeredTemplateMarks(tavlo);
    const auto strings = static_cast<std::size_t>(CurrentStringCount(tavlo));
    if (marks.noteRed != tavlo.tmpl.templateNoteRed ||
        !std::equal(marks.inTemplate.begin(), marks.inTemplate.begin() + strings,
                    tavlo.fingering.InTemplate.begin())) {
        UpdateChordTemplate(tavlo);
    }
}

void UpdateTemplateKeyList(Tavlo& tavlo) {
    if (!tavlo.windows.DiagramWindowOpen) return;
    ChoiceList& list = tavlo.tmpl.keyList;
    list.items.resize(12);
    for (std::size_t k = 0; k < 12; ++k) list.items[k] = LookupNoteName(static_cast<int>(k));
    list.selected = list.Has(tavlo.tmpl.TemplateKey) ? tavlo.tmpl.TemplateKey : -1;
    tavlo.views->ShowTemplateKeyList();
}

void UpdateTemplateModeList(Tavlo& tavlo) {
    if (!tavlo.windows.DiagramWindowOpen) return;
    const ChordLibrary& library = tavlo.chords;
    ChoiceList& list = tavlo.tmpl.modeList;
    list.items.resize(static_cast<std::size_t>(std::clamp(library.ModeCount, 0, kMaxModes)));
    for (std::size_t m = 0; m < list.items.size(); ++m) list.items[m] = library.Modes[m].Name;
    list.selected = list.Has(tavlo.tmpl.TemplateModeIndex) ? tavlo.tmpl.TemplateModeIndex : -1;
    tavlo.views->ShowTemplateModeList();
}

TemplateControlStates TemplateControlsEnabled(const Tavlo& tavlo) {
    const bool templateOn = tavlo.tmpl.TemplateMode != kTemplateNone;
    return {templateOn, templateOn, templateOn && !tavlo.tmpl.NoModeFlag, templateOn};
}

void OnTemplateKeyChosen(Tavlo& tavlo, int index) {
    TemplateState& state = tavlo.tmpl;
    if (index == state.TemplateKey || index < 0 || index > 11) return;
    LogSetting(tavlo, "Key = " + ListChoiceText(LookupNoteName(index), index));
    state.TemplateKey = index;
    if (state.keyList.Has(index)) state.keyList.selected = index;
    RefillListAndRescan(tavlo);
}

void OnTemplateModeChosen(Tavlo& tavlo, int index) {
    TemplateState& state = tavlo.tmpl;
    if (index == state.TemplateModeIndex || index < 0 ||
        index >= std::min(tavlo.chords.ModeCount, kMaxModes)) {
        return;
    }
    const std::string& name = tavlo.chords.Modes[static_cast<std::size_t>(index)].Name;
    LogSetting(tavlo, "Mode = " + ListChoiceText(name, index));
    state.TemplateModeIndex = index;
    if (state.modeList.Has(index)) state.modeList.selected = index;
    RefillListAndRescan(tavlo);
}

void OnTemplateChordChosen(Tavlo& tavlo, int index) {
    TemplateState& state = tavlo.tmpl;
    if (index == state.TemplateChordIndex || index < 0 || index >= state.TemplateChordCount) return;
    state.TemplateChordIndex = index;
    if (state.chordList.Has(index)) state.chordList.selected = index;
    const std::string& name = state.TemplateChordList[static_cast<std::size_t>(index)].Name;
    LogSetting(tavlo, "Chord = " + ListChoiceText(name, index));
    tavlo.scan.KeepScanSelection = true;
    UpdateChordTemplate(tavlo);
    ScanAndRedraw(tavlo);
}

void OnModeCheckClicked(Tavlo& tavlo, bool checked) {
    tavlo.tmpl.NoModeFlag = !checked;
    LogSetting(tavlo, "NoModeFlag = " + BoolText(tavlo.tmpl.NoModeFlag));
    RefillListAndRescan(tavlo);
}

void OnTemplateCheckClicked(Tavlo& tavlo, bool checked) {
    tavlo.tmpl.TemplateMode = checked ? 0 : kTemplateNone;
    LogSetting(tavlo, checked ? "TemplateMode = TemplateChord" : "TemplateMode = TemplateNone");
    tavlo.scan.KeepScanSelection = true;
    UpdateTemplateKeyList(tavlo);
    UpdateTemplateChordList(tavlo);
    ScanAndRedraw(tavlo);
}

void OnBassCheckClicked(Tavlo& tavlo, bool checked) {
    tavlo.scan.BassMode = checked ? 0 : 1;
    LogSetting(tavlo, checked ? "BassMode = ShowBass" : "BassMode = HideBass");
    tavlo.scan.KeepScanSelection = true;
    ScanChord(tavlo);
    UpdateTemplateChordList(tavlo);
    tavlo.views->UpdateChordDiagram();
    tavlo.views->UpdateNotation();
}

void OnSharpCheckClicked(Tavlo& tavlo, bool checked) {
    tavlo.scan.EnharmonicEquivalents = checked;
    tavlo.scan.SharpCheckShown = checked;
    LogSetting(tavlo, "EnharmonicEquivalents = " + BoolText(checked));
    RefillListAndRescan(tavlo);
}

void CopyTemplateFromChord(Tavlo& tavlo) {
    if (tavlo.scan.SelectedScanResult < 0) {
        ShowMessage(tavlo, kFingerFirstMessage, "");
        return;
    }
    // The handlers below rescan; the chord to copy is taken before they run.
    const int chordIndex = tavlo.scan.SelectedChord.ChordIndex;
    const int root = tavlo.scan.SelectedChord.Root;
    LogSetting(tavlo, "Change template to current chord " + tavlo.scan.SelectedChord.Name);
    int entry = FindTemplateEntry(tavlo.tmpl, chordIndex, root, false);
    if (entry < 0) {
        // The chord lies outside the key or the mode: make its root the key
        // and drop the mode, so the list holds every type on that root.
        OnTemplateKeyChosen(tavlo, root);
        if (!tavlo.tmpl.NoModeFlag) OnModeCheckClicked(tavlo, false);
        entry = FindTemplateEntry(tavlo.tmpl, chordIndex, root, true);
        if (entry < 0) return;
    }
    OnTemplateChordChosen(tavlo, entry);
}

}  // namespace tavlo
