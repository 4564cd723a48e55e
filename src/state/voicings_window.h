// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Voicings window's handlers: load and unload, its options in Tavlo.opt,
// the chord it shows (typed, or the template chord as that changes), paging,
// and a grip chosen to be fingered.

#include <string>

namespace tavlo {

struct Tavlo;

// Tavlo.opt keys.
inline constexpr const char* kVoicingsWindowOpenKey = "VoicingsWindowOpen";
inline constexpr const char* kVoicingsLeftKey = "VoicingsLeft";
inline constexpr const char* kVoicingsTopKey = "VoicingsTop";
inline constexpr const char* kVoicingsSpanKey = "VoicingsSpan";
inline constexpr const char* kVoicingsRootInBassKey = "VoicingsRootInBass";

// At start-up, after Tavlo.opt has been read: the flag, the place and the options.
void ReadVoicingsOptions(Tavlo& tavlo);
// Puts the window's flag, place and options back into the options state.
void StoreVoicingsOptions(Tavlo& tavlo);

// Sets the open flag, takes the template chord when no chord is shown yet,
// works out the grips and shows them. The window has moved to its place.
void OnVoicingsWindowLoaded(Tavlo& tavlo);
// Records where the window was (twips) and clears the open flag.
void OnVoicingsWindowUnloaded(Tavlo& tavlo, float left, float top);
// The place of the open window, recorded before a save.
void RecordVoicingsPosition(Tavlo& tavlo, float left, float top);

// The chord field: a name as Tavlo writes it or notes with the root first.
// Text that names no chord leaves the grips shown and sets the error; an
// empty field goes back to the template chord.
void OnVoicingsChordTyped(Tavlo& tavlo, const std::string& text);
// -1 the page before, +1 the page after; kept within the pages.
void OnVoicingsPage(Tavlo& tavlo, int step);
// An entry of the span list: 0 = 3 frets ... 3 = 6 frets.
void OnVoicingsSpanChosen(Tavlo& tavlo, int index);
void OnVoicingsRootInBassClicked(Tavlo& tavlo, bool checked);

// Fingers grip `grip` of the list on the fingerboard, scans and redraws every
// view, and sounds it when chord sounding is on.
void OnVoicingChosen(Tavlo& tavlo, int grip);
// A press on cell `cell` of the page on screen (-1: no cell).
void OnVoicingCellPressed(Tavlo& tavlo, int cell);
void OnVoicingCellReleased(Tavlo& tavlo);

// The template chord changed, or may have: the window follows it.
void FollowTemplateChord(Tavlo& tavlo);
// The neck may have changed (instrument, tuning, capo): grips anew if so.
void RefreshVoicings(Tavlo& tavlo);

}  // namespace tavlo
