// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/player_options.h"

#include <string>

#include "files/options.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/log.h"
#include "state/option_reads.h"
#include "state/tavlo.h"

namespace tavlo {

// Reads each of the four flags from the options with false as the fallback. It only fills
// tavlo.player and writes nothing back, so the options keep exactly the entries that were read.
void ReadPlayerOptions(Tavlo& tavlo) {
    tavlo.player.CapoKeepsShape = ReadBoolOption(tavlo, kCapoKeepsShapeKey, false);
    tavlo.player.ChartStartsAtLowestFret =
        ReadBoolOption(tavlo, kChartStartsAtLowestFretKey, false);
    tavlo.player.LeftHanded = ReadBoolOption(tavlo, kLeftHandedKey, false);
    tavlo.player.PlayerSpelling = ReadBoolOption(tavlo, kPlayerSpellingKey, false);
}

// Keeps tavlo.player and the options in step: the field changes first, then the same value is
// stored as text under the option's key.
void SetCapoKeepsShape(Tavlo& tavlo, bool on) {
    // Unchanged, an option that was never set stays out of the file.
    if (on == tavlo.player.CapoKeepsShape) return;
    tavlo.player.CapoKeepsShape = on;
    SetOption(tavlo.options, kCapoKeepsShapeKey, BoolOptionText(on));
}

// Same pattern as SetCapoKeepsShape: an unchanged value returns before anything is written.
void SetChartStartsAtLowestFret(Tavlo& tavlo, bool on) {
    if (on == tavlo.player.ChartStartsAtLowestFret) return;
    tavlo.player.ChartStartsAtLowestFret = on;
    SetOption(tavlo.options, kChartStartsAtLowestFretKey, BoolOptionText(on));
}

void SetLeftHanded(Tavlo& tavlo, bool on) {
    if (on == tavlo.player.LeftHanded) return;
    tavlo.player.LeftHanded = on;
    SetOption(tavlo.options, kLeftHandedKey, BoolOptionText(on));
}

void SetPlayerSpelling(Tavlo& tavlo, bool on) {
    if (on == tavlo.player.PlayerSpelling) return;
    tavlo.player.PlayerSpelling = on;
    SetOption(tavlo.options, kPlayerSpellingKey, BoolOptionText(on));
}

namespace {

// Calls WriteLog without checking LogEnabled here. It runs before the setter decides whether
// anything changed, so choosing the current value again is still logged.
void LogOption(Tavlo& tavlo, std::string_view key, bool on) {
    WriteLog(tavlo, "Setting option: " + std::string(key) + " = " + BoolOptionText(on));
}

}  // namespace

// There is no early return here, so the chord scan result is updated even when the value did not
// change. Only the setter skips the write to the options.
void OnCapoKeepsShapeChosen(Tavlo& tavlo, bool on) {
    LogOption(tavlo, kCapoKeepsShapeKey, on);
    SetCapoKeepsShape(tavlo, on);
    UpdateChordScanResult(tavlo);
}

void OnLeftHandedChosen(Tavlo& tavlo, bool on) {
    LogOption(tavlo, kLeftHandedKey, on);
    // Returning here on an unchanged choice skips the four view updates below. On this path the
    // setter's own check is never the one that stops it.
    if (on == tavlo.player.LeftHanded) return;
    SetLeftHanded(tavlo, on);
    // views defaults to noViews, so with no windows attached these calls still have an object to
    // go to. The layout is updated before the dots are drawn on it.
    Views& views = *tavlo.views;
    views.UpdateFingerboardLayout();
    views.DrawFingerboardDots();
    views.UpdateChordDiagram();
    views.UpdateVoicings();
}

void OnPlayerSpellingChosen(Tavlo& tavlo, bool on) {
    LogOption(tavlo, kPlayerSpellingKey, on);
    if (on == tavlo.player.PlayerSpelling) return;
    SetPlayerSpelling(tavlo, on);
    // The flag is set before the template list, the template and the scan are redone, so all three
    // steps run with it already on.
    tavlo.scan.KeepScanSelection = true;
    UpdateTemplateChordList(tavlo);
    UpdateChordTemplate(tavlo);
    ScanAndRedraw(tavlo);
}

}  // namespace tavlo
