// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/voicings_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "base/quoted.h"
#include "files/options.h"
#include "state/current_neck.h"
#include "state/fingering_ops.h"
#include "state/log.h"
#include "state/midi_output.h"
#include "state/option_reads.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"
#include "views/voicings_layout.h"

namespace tavlo {

namespace {

// This is the TemplateMode value in which no template chord is followed.
constexpr int kTemplateNone = 1;
// A place far off any screen is still kept; the window is moved onto one when it shows.
constexpr int kFarthestTwips = 1000000;
// The place used when Tavlo.opt gives none.
constexpr int kDefaultPlaceTwips = 1200;

void LogVoicings(Tavlo& tavlo, const std::string& text) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Voicings: " + text);
}

// Holds one entry per span from kMinVoicingSpan to kMaxVoicingSpan, so an index is span -
// kMinVoicingSpan. The span is clamped first so that selected is always a valid index.
void FillSpanList(VoicingsState& v) {
    v.spanList.items.clear();
    for (int span = kMinVoicingSpan; span <= kMaxVoicingSpan; ++span) {
        v.spanList.items.push_back(std::to_string(span) + " frets");
    }
    v.span = std::clamp(v.span, kMinVoicingSpan, kMaxVoicingSpan);
    v.spanList.selected = v.span - kMinVoicingSpan;
}

// "Root in bass" asks for the root below; a slash chord's own bass wins.
VoicingChord AskedChord(const VoicingsState& v) {
    VoicingChord chord = v.chord;
    // A negative bass means the chord names none, so only then does the root become the bass.
    if (v.rootInBass && chord.bass < 0) chord.bass = chord.root;
    return chord;
}

// All grips once per change of chord, neck or span; paging never searches.
// Returns whether the list changed.
bool RefreshGrips(Tavlo& tavlo) {
    VoicingsState& v = tavlo.voicings;
    if (!v.hasChord) {
        // Reports a change only when there was a list to drop, so callers redraw no more than
        // needed.
        const bool had = v.gripsValid || !v.grips.empty();
        v.grips.clear();
        v.gripsValid = false;
        v.page = 0;
        return had;
    }
    VoicingNeck neck = CurrentVoicingNeck(tavlo);
    VoicingChord chord = AskedChord(v);
    // The search is skipped when the neck, the asked chord (root in bass included) and the span
    // all match the last search.
    if (v.gripsValid && neck == v.gripsNeck && chord == v.gripsChord && v.span == v.gripsSpan) {
        return false;
    }
    v.grips = FindVoicings(neck, chord, v.span);
    v.gripsNeck = std::move(neck);
    v.gripsChord = std::move(chord);
    v.gripsSpan = v.span;
    v.gripsValid = true;
    // The page is reset because the old page may not exist in the new list.
    v.page = 0;
    return true;
}

bool TemplateChordReadable(const Tavlo& tavlo) {
    const TemplateState& t = tavlo.tmpl;
    // The root must be a pitch class from 0 to 11, and the chord index must lie below both
    // ChordCount and kMaxChords.
    return t.TemplateMode != kTemplateNone && t.Template.Root >= 0 && t.Template.Root < 12 &&
           t.Template.ChordIndex >= 0 &&
           t.Template.ChordIndex < std::min(tavlo.chords.ChordCount, kMaxChords);
}

// Takes the template chord when it differs from the one last followed.
bool TakeTemplateChord(Tavlo& tavlo) {
    VoicingsState& v = tavlo.voicings;
    if (!TemplateChordReadable(tavlo)) return false;
    const int root = tavlo.tmpl.Template.Root;
    const int index = tavlo.tmpl.Template.ChordIndex;
    const ChordRecord& type = tavlo.chords.Chords[static_cast<std::size_t>(index)];
    VoicingChord chord = ChordOfType(root, type);
    std::string name = LookupNoteName(root) + type.Name;
    // A template that is unchanged since last followed is not taken again, so a typed chord stays
    // until the template itself changes.
    if (chord == v.followedChord && name == v.followedName) return false;
    v.followedChord = chord;
    v.followedName = name;
    v.chord = std::move(chord);
    v.hasChord = true;
    v.chordText = std::move(name);
    v.chordName = v.chordText;
    // A template chord has no found-chord text and no error.
    v.chordFound.clear();
    v.error.clear();
    return true;
}

// Strips spaces and tabs only.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

void SetIntOption(Tavlo& tavlo, const char* key, int value) {
    SetOption(tavlo.options, key, std::to_string(value));
}

// Clamps to plus or minus kFarthestTwips, then rounds to nearest; for example, 1234.6 gives 1235
// and 2e6 gives 1000000.
int Twips(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -static_cast<float>(kFarthestTwips),
                                                   static_cast<float>(kFarthestTwips))));
}

}  // namespace

void ReadVoicingsOptions(Tavlo& tavlo) {
    VoicingsState& v = tavlo.voicings;
    v.WindowOpen = ReadBoolOption(tavlo, kVoicingsWindowOpenKey, false);
    v.Left = static_cast<float>(ReadIntOption(tavlo, kVoicingsLeftKey, -kFarthestTwips,
                                              kFarthestTwips, kDefaultPlaceTwips));
    v.Top = static_cast<float>(
        ReadIntOption(tavlo, kVoicingsTopKey, -kFarthestTwips, kFarthestTwips, kDefaultPlaceTwips));
    v.span = ReadIntOption(tavlo, kVoicingsSpanKey, kMinVoicingSpan, kMaxVoicingSpan,
                           kDefaultVoicingSpan);
    v.rootInBass = ReadBoolOption(tavlo, kVoicingsRootInBassKey, false);
    // The span list is rebuilt after the span is read, so its selection matches the span.
    FillSpanList(v);
}

void StoreVoicingsOptions(Tavlo& tavlo) {
    const VoicingsState& v = tavlo.voicings;
    SetOption(tavlo.options, kVoicingsWindowOpenKey, BoolOptionText(v.WindowOpen));
    SetIntOption(tavlo, kVoicingsLeftKey, Twips(v.Left));
    SetIntOption(tavlo, kVoicingsTopKey, Twips(v.Top));
    SetIntOption(tavlo, kVoicingsSpanKey, v.span);
    SetOption(tavlo.options, kVoicingsRootInBassKey, BoolOptionText(v.rootInBass));
}

// The options are stored at once so the open flag is kept. The grips are always redrawn, so
// RefreshGrips's result is not needed here.
void OnVoicingsWindowLoaded(Tavlo& tavlo) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Showing Voicings Window");
    VoicingsState& v = tavlo.voicings;
    v.WindowOpen = true;
    FillSpanList(v);
    StoreVoicingsOptions(tavlo);
    if (!v.hasChord) TakeTemplateChord(tavlo);
    RefreshGrips(tavlo);
    tavlo.views->UpdateVoicings();
}

void OnVoicingsWindowUnloaded(Tavlo& tavlo, float left, float top) {
    VoicingsState& v = tavlo.voicings;
    v.Left = left;
    v.Top = top;
    v.WindowOpen = false;
    StoreVoicingsOptions(tavlo);
}

// This leaves the open flag as it is.
void RecordVoicingsPosition(Tavlo& tavlo, float left, float top) {
    tavlo.voicings.Left = left;
    tavlo.voicings.Top = top;
    StoreVoicingsOptions(tavlo);
}

void OnVoicingsChordTyped(Tavlo& tavlo, const std::string& text) {
    VoicingsState& v = tavlo.voicings;
    // The typed text is kept even when it turns out to be an error.
    v.chordText = text;
    const std::string_view given = Trimmed(text);
    if (given.empty()) {
        // Back to the template chord, even if it is the one followed before.
        v.error.clear();
        v.hasChord = false;
        // Clearing followedName makes TakeTemplateChord's same-chord test fail, so the template
        // chord is taken again.
        v.followedName.clear();
        TakeTemplateChord(tavlo);
    } else {
        VoicingChordReading reading = ReadVoicingChord(given, tavlo.chords);
        // A reading that names no chord is turned into an error, so it is handled the same way as
        // an unreadable one.
        if (reading.noChord) reading.error = Quoted(given) + " is no chord: it has no grips";
        if (!reading.error.empty()) {
            v.error = reading.error;
            tavlo.views->UpdateVoicings();
            // Returns before RefreshGrips, so the previous grips stay on screen beside the error.
            return;
        }
        v.error.clear();
        v.chord = std::move(reading.chord);
        v.hasChord = true;
        v.chordName = std::string(given);
        // ReadingFound gives the extra text shown after the chord name in the heading, as "C7" in
        // "C E G Bb: C7, 786 grips".
        v.chordFound = ReadingFound(reading, given);
        LogVoicings(tavlo, "chord = " + std::string(given));
    }
    RefreshGrips(tavlo);
    tavlo.views->UpdateVoicings();
}

void OnVoicingsPage(Tavlo& tavlo, int step) {
    VoicingsState& v = tavlo.voicings;
    const int last = VoicingPageCount(static_cast<int>(v.grips.size())) - 1;
    // For example, step +1 on the last page clamps back to the same page, and then nothing is
    // redrawn.
    const int page = std::clamp(v.page + step, 0, last);
    if (page == v.page) return;
    v.page = page;
    tavlo.views->UpdateVoicings();
}

void OnVoicingsSpanChosen(Tavlo& tavlo, int index) {
    VoicingsState& v = tavlo.voicings;
    if (!v.spanList.Has(index) || index == v.spanList.selected) return;
    // This inverts FillSpanList's mapping; for example, index 0 gives kMinVoicingSpan.
    v.span = kMinVoicingSpan + index;
    v.spanList.selected = index;
    LogVoicings(tavlo, "span = " + std::to_string(v.span));
    StoreVoicingsOptions(tavlo);
    RefreshGrips(tavlo);
    tavlo.views->UpdateVoicings();
}

void OnVoicingsRootInBassClicked(Tavlo& tavlo, bool checked) {
    VoicingsState& v = tavlo.voicings;
    if (checked == v.rootInBass) return;
    v.rootInBass = checked;
    StoreVoicingsOptions(tavlo);
    // Root in bass changes the asked chord, so the grips are searched again.
    RefreshGrips(tavlo);
    tavlo.views->UpdateVoicings();
}

void OnVoicingChosen(Tavlo& tavlo, int grip) {
    VoicingsState& v = tavlo.voicings;
    if (grip < 0 || grip >= static_cast<int>(v.grips.size())) return;
    const Voicing& voicing = v.grips[static_cast<std::size_t>(grip)];
    LogVoicings(tavlo, "fingering " + VoicingFretsText(voicing));
    // Strings the grip lacks are muted with -1, so frets left from another neck's fingering are
    // cleared.
    for (std::size_t s = 0; s < tavlo.fingering.Fret.size(); ++s) {
        const bool onNeck = s < static_cast<std::size_t>(voicing.stringCount) && s < kMaxStrings;
        tavlo.fingering.Fret[s] = onNeck ? voicing.frets[s] : -1;
    }
    // After the fingerboard is updated, the other views are refreshed and the chord is sounded;
    // the Voicings window redraws last.
    tavlo.views->UpdateFingering(-1);
    RefreshAfterFingeringChange(tavlo);
    SoundFingeredChord(tavlo, kSoundPress);
    tavlo.views->UpdateVoicings();
}

void OnVoicingCellPressed(Tavlo& tavlo, int cell) {
    if (cell < 0 || cell >= VoicingsOnPage(tavlo.voicings.page,
                                           static_cast<int>(tavlo.voicings.grips.size()))) {
        return;
    }
    // For example, cell 3 on page 2 is grip 2 * kVoicingsPerPage + 3.
    OnVoicingChosen(tavlo, tavlo.voicings.page * kVoicingsPerPage + cell);
}

void OnVoicingCellReleased(Tavlo& tavlo) {
    // Matches the press sound of OnVoicingChosen, so a held cell stops sounding on release.
    SoundFingeredChord(tavlo, kSoundRelease);
}

void FollowTemplateChord(Tavlo& tavlo) {
    if (!TakeTemplateChord(tavlo)) return;
    // The chord is taken even while the window is closed, so it shows at the next load; grips are
    // searched only while the window is open.
    if (!tavlo.voicings.WindowOpen) return;
    RefreshGrips(tavlo);
    tavlo.views->UpdateVoicings();
}

void RefreshVoicings(Tavlo& tavlo) {
    // While the window is closed nothing is searched; the load runs RefreshGrips itself.
    if (!tavlo.voicings.WindowOpen) return;
    if (RefreshGrips(tavlo)) tavlo.views->UpdateVoicings();
}

}  // namespace tavlo
