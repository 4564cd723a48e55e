// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_scan.h"

#include <cstddef>
#include <string>

#include "analysis/chord_naming.h"
#include "analysis/template_chords.h"
#include "base/number_text.h"
#include "state/chord_template.h"
#include "state/current_strings.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

ScanSettings CurrentScanSettings(Tavlo& tavlo) {
    const ScanState& scan = tavlo.scan;
    // BassMode 1 is the only value that turns the bass setting on.
    return {scan.ScanMatchMode, scan.BassMode == 1, scan.EnharmonicEquivalents,
            PlayerRootSpellings(tavlo)};
}

void SelectChord(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    // An out-of-range index clears SelectedChord, so later steps see an empty chord rather than a
    // stale one.
    if (scan.SelectedScanResult < 0 || scan.SelectedScanResult >= scan.ScanResultCount) {
        ClearSelectedChord(scan.SelectedChord);
        return;
    }
    const ChordRecord& entry = scan.ScanResults[static_cast<std::size_t>(scan.SelectedScanResult)];
    BuildSelectedChord(tavlo.chords, entry, scan.EnharmonicEquivalents, scan.SelectedChord,
                       PlayerRootSpellings(tavlo));
}

// Each played string is named as a tone of the selected chord; with no chord
// found, as a tone of the template when it is on, else by its plain name.
void NameStrings(Tavlo& tavlo) {
    const ChordRecord* chord = nullptr;
    // Only the lower bound is checked here, because ScanChord and OnScanResultChosen keep
    // SelectedScanResult below ScanResultCount.
    if (tavlo.scan.SelectedScanResult >= 0) {
        chord = &tavlo.scan.SelectedChord;
    } else if (tavlo.tmpl.TemplateMode == 0) {
        chord = &tavlo.tmpl.Template;
    }
    NameFingeredStrings(tavlo.fingering, ReadCurrentStrings(tavlo), chord);
}

// Exact matches miss nothing.
void FindMissingIntervals(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    // With no selected chord there is nothing to compare against, so the text is cleared as well.
    if (scan.ScanMatchMode == kMatchExactly || scan.SelectedScanResult < 0) {
        scan.missingIntervalsText.clear();
        return;
    }
    BuildMissingIntervals(tavlo.chords, scan.SelectedChord, ReadFingeredNotes(tavlo).pitchClasses,
                          scan.missingIntervalsText);
}

// With the capo keeping the shape, the player also reads which shape they
// hold: "D, C shape = D major = D F# A".
void BuildStatusLineWithShape(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    BuildStatusLine(scan.SelectedChord, scan.statusText);
    if (!tavlo.player.CapoKeepsShape) return;
    const std::string shape =
        CapoShapeName(tavlo.chords, scan.SelectedChord, tavlo.instruments.CurrentCapo,
                      PlayerRootSpellings(tavlo));
    // The insert relies on the status line starting with the chord name. Example: name "D" and
    // status "D = D major = D F# A" with shape "C" become "D, C shape = D major = D F# A".
    if (!shape.empty())
        scan.statusText.insert(scan.SelectedChord.Name.size(), ", " + shape + " shape");
}

}  // namespace

const RootSpellings* PlayerRootSpellings(Tavlo& tavlo) {
    // nullptr means the default spellings are used.
    if (!tavlo.player.PlayerSpelling) return nullptr;
    const TemplateState& key = tavlo.tmpl;
    // NoModeFlag uses 0 steps, so only the key itself shapes the spellings.
    const unsigned steps = key.NoModeFlag ? 0u : ModeMask(tavlo.chords, key.TemplateModeIndex);
    ScanState& scan = tavlo.scan;
    // The spellings are rebuilt on every call, and a typed root overrides one of the 12 pitch
    // classes. The returned pointer refers to scan.playerRoots, which the next call overwrites.
    scan.playerRoots = KeyRootSpellings(key.TemplateKey, steps);
    if (scan.typedRoot >= 0 && scan.typedRoot < 12 && !scan.typedRootName.empty()) {
        scan.playerRoots[static_cast<std::size_t>(scan.typedRoot)] = scan.typedRootName;
    }
    return &scan.playerRoots;
}

void ListScanResults(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    scan.ScanResultCount = ListChordNames(tavlo.chords, ReadFingeredNotes(tavlo),
                                          CurrentScanSettings(tavlo), scan.ScanResults);
}

void ScanChord(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    ListScanResults(tavlo);
    // The selection is kept only when KeepScanSelection asked for it and the old index still fits;
    // otherwise the first result is selected, or -1 when there is none. Example: kept index 3 with
    // only 2 new results resets to 0.
    if (!scan.KeepScanSelection || scan.SelectedScanResult > scan.ScanResultCount - 1) {
        scan.SelectedScanResult = scan.ScanResultCount > 0 ? 0 : -1;
    }
    // Keeping the selection is one-shot: every scan clears the request.
    scan.KeepScanSelection = false;
    UpdateChordScanLst(tavlo);
    UpdateChordScanResult(tavlo);
    // A selected result marks the fingered template notes on its way; with
    // none (every string muted by a change of instrument or capo, or notes
    // that name no chord) the marks must still follow the fingering.
    if (scan.SelectedScanResult < 0) FollowFingeredTemplateNotes(tavlo);
}

void ScanAndRedraw(Tavlo& tavlo) {
    ScanChord(tavlo);
    tavlo.views->UpdateFingerboard();
    RedrawChordViews(*tavlo.views);
}

void UpdateChordScanLst(Tavlo& tavlo) {
    if (!tavlo.windows.DiagramWindowOpen) return;
    ScanState& scan = tavlo.scan;
    ChoiceList& list = scan.resultList;
    // With no selection the list is emptied and shown empty, and no choice is made.
    if (scan.SelectedScanResult < 0) {
        list.Clear();
        tavlo.views->ShowScanResultList();
        return;
    }
    list.items.resize(static_cast<std::size_t>(scan.ScanResultCount));
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i] = scan.ScanResults[i].Name;
    list.selected = scan.SelectedScanResult;
    tavlo.views->ShowScanResultList();
    // Selecting the entry does all that the user's choice does, log line included.
    OnScanResultChosen(tavlo, scan.SelectedScanResult);
}

void UpdateChordScanResult(Tavlo& tavlo) {
    const bool windowOpen = tavlo.windows.DiagramWindowOpen;
    // The chord selection and the string names are always updated, because the fingerboard needs
    // them even while the diagram window is closed. The status line, the missing intervals and the
    // result display happen only when the window is open.
    SelectChord(tavlo);
    if (windowOpen) BuildStatusLineWithShape(tavlo);
    NameStrings(tavlo);
    if (windowOpen) {
        FindMissingIntervals(tavlo);
        tavlo.views->ShowChordScanResult();
    }
}

void UpdateScanModeList(Tavlo& tavlo) {
    ScanState& scan = tavlo.scan;
    scan.modeList.items.assign(kMatchModeTexts.begin(), kMatchModeTexts.end());
    int mode = scan.ScanMatchMode;
    // A stored mode outside the list is shown as 0 and, through OnScanModeChosen, also stored as
    // 0.
    if (mode < 0 || mode >= static_cast<int>(kMatchModeTexts.size())) mode = 0;
    scan.modeList.selected = mode;
    tavlo.views->ShowScanModeList();
    OnScanModeChosen(tavlo, mode);
}

void OnScanResultChosen(Tavlo& tavlo, int index) {
    ScanState& scan = tavlo.scan;
    // An index outside the results is ignored, with no change and no log line.
    if (index < 0 || index >= scan.ScanResultCount) return;
    scan.SelectedScanResult = index;
    // The list selection follows only when the list holds that entry; the list may be empty while
    // the diagram window is closed.
    if (scan.resultList.Has(index)) scan.resultList.selected = index;
    if (tavlo.log.LogEnabled) {
        const std::string& text = scan.ScanResults[static_cast<std::size_t>(index)].Name;
        WriteLog(tavlo, "Setting scanned chord selection: Chord = " + ListChoiceText(text, index));
    }
    UpdateChordScanResult(tavlo);
    UpdateChordTemplate(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboard();
    RedrawChordViews(views);
}

void OnScanModeChosen(Tavlo& tavlo, int index) {
    if (index < 0 || index >= static_cast<int>(kMatchModeTexts.size())) return;
    ScanState& scan = tavlo.scan;
    scan.ScanMatchMode = index;
    if (scan.modeList.Has(index)) scan.modeList.selected = index;
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo,
                 "Setting scanned chord selection: Mode = " +
                     ListChoiceText(kMatchModeTexts[static_cast<std::size_t>(index)], index));
    }
    // The results are rescanned under the new mode before the template's chord list is rebuilt.
    ScanChord(tavlo);
    UpdateTemplateChordList(tavlo);
    Views& views = *tavlo.views;
    RedrawChordViews(views);
}

}  // namespace tavlo
