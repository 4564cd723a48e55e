// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/fingerboard_window.h"

#include <array>
#include <cstddef>

#include "state/current_strings.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "state/view_window_entry.h"
#include "theory/pitch_names.h"
#include "views/fingerboard_geometry.h"

namespace tavlo {

namespace {

// Runs the fingerboard window. Loading marks it shown and draws the dots before the labels, and
// unloading stores its place. The four buttons change the fingering through the fingering
// operations and then refresh. A right-button release ends the note its press sounded, with
// kRelease as the action passed to SoundStringNote.
constexpr int kRelease = 0;

}  // namespace

void OnFingerboardWindowLoaded(Tavlo& tavlo) {
    MarkViewWindowShown(tavlo, ViewWindow::Fingerboard);
    tavlo.views->DrawFingerboardDots();
    tavlo.views->UpdateFingerboard();
}

void OnFingerboardWindowUnloaded(Tavlo& tavlo, float left, float top) {
    KeepViewWindowPlace(tavlo, ViewWindow::Fingerboard, {left, top});
}

void MuteStringsBelowCapo(Tavlo& tavlo) {
    const int capo = tavlo.instruments.CurrentCapo;
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) {
        const auto slot = static_cast<std::size_t>(s);
        // Strings at or above the capo keep their fret. Every lower one, even one already muted,
        // is set to -1 and dropped from the template.
        if (tavlo.fingering.Fret[slot] >= capo) continue;
        tavlo.fingering.Fret[slot] = -1;
        tavlo.fingering.InTemplate[slot] = false;
    }
}

void OnFingerboardCommand(Tavlo& tavlo, FingerboardCommand command) {
    switch (command) {
        case FingerboardCommand::OpenAll:
            OpenAllStrings(tavlo);
            break;
        case FingerboardCommand::MuffleAll:
            MuffleAllStrings(tavlo);
            break;
        case FingerboardCommand::ChordDown:
            ChordDown(tavlo);
            break;
        case FingerboardCommand::ChordUp:
            ChordUp(tavlo);
            break;
    }
    // Every command, whatever it changed, ends by updating the template chord list and then
    // scanning and redrawing.
    RefreshAfterFingeringChange(tavlo);
}

void OnStringLabelReleased(Tavlo& tavlo, int s, int f, MouseButton button) {
    if (button != MouseButton::Right || s < 0 || s >= kMaxStrings || f < 0) return;
    // Open pitch plus fret rebuilds the pitch FingerString sounded on the press, so the release
    // ends that same note.
    SoundStringNote(tavlo, kRelease, tavlo.fingering.OpenPitch[static_cast<std::size_t>(s)] + f);
}

std::string CurrentFingerboardCaption(const Tavlo& tavlo) {
    const Instrument* instrument = CurrentInstrumentOrNull(tavlo);
    const CurrentStrings strings = ReadCurrentStrings(tavlo);
    std::array<std::string, 6> names{};
    for (int s = 0; s < strings.count; ++s) {
        // Each name is the string's pitch class at fret 0, so the capo does not change the names;
        // the capo reaches the caption as its own argument.
        names[static_cast<std::size_t>(s)] = LookupNoteName(strings.PitchClass(s, 0));
    }
    return FingerboardCaption(instrument != nullptr ? instrument->Name : std::string(), names,
                              strings.count, tavlo.instruments.CurrentCapo);
}

}  // namespace tavlo
