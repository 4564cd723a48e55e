// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/fingering_ops.h"

#include <cstddef>

#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/current_strings.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kPress = 1;
constexpr int kFingeringSlots = 6;

int& FretOf(Tavlo& tavlo, int s) {
    return tavlo.fingering.Fret[static_cast<std::size_t>(s)];
}

// The grip moves up or down the neck with the capo, open strings included,
// when all of it stays on the fingerboard; false when it would not.
bool MoveShapeWithCapo(Tavlo& tavlo, int shift) {
    const int strings = CurrentStringCount(tavlo);
    for (int s = 0; s < strings; ++s) {
        const int fret = FretOf(tavlo, s);
        if (fret >= 0 && (fret + shift < 0 || fret + shift > CurrentFretCount(tavlo))) return false;
    }
    for (int s = 0; s < strings; ++s) {
        if (FretOf(tavlo, s) >= 0) FretOf(tavlo, s) += shift;
    }
    return true;
}

}  // namespace

void FingerString(Tavlo& tavlo, int s, int f, MouseButton button) {
    if (s < 0 || s >= kMaxStrings || f < 0) return;
    int pitch = tavlo.fingering.OpenPitch[static_cast<std::size_t>(s)] + f;
    // Every button sounds the note under the pointer first; only the left
    // button changes the grip.
    SoundStringNote(tavlo, kPress, pitch);
    if (button != MouseButton::Left) return;

    int& fret = FretOf(tavlo, s);
    // A click on the fret already held lifts the finger; below the capo the
    // string cannot sound at all.
    fret = (f == fret || f < tavlo.instruments.CurrentCapo) ? -1 : f;
    // Named from the clicked fret even when the click muted the string, so
    // the fingerboard can still say what was under the pointer.
    tavlo.fingering.NoteName[static_cast<std::size_t>(s)] = LookupNoteName(pitch % 12);

    Views& views = *tavlo.views;
    views.UpdateFingering(s);
    ScanChord(tavlo);
    UpdateChordTemplate(tavlo);
    views.UpdateFingering(s);
    RedrawChordViews(views);
}

void MuffleAllStrings(Tavlo& tavlo) {
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) FretOf(tavlo, s) = -1;
    tavlo.views->UpdateFingering(-1);
}

void OpenAllStrings(Tavlo& tavlo) {
    for (int s = 0; s < kFingeringSlots; ++s) FretOf(tavlo, s) = tavlo.instruments.CurrentCapo;
}

void ChordUp(Tavlo& tavlo) {
    const int capo = tavlo.instruments.CurrentCapo;
    // The whole shape moves or none of it: a grip whose highest note already
    // sits on the last fret stays put rather than leave the fingerboard or
    // lose its shape.
    for (int s = 0; s < CurrentStringCount(tavlo); ++s) {
        int fret = FretOf(tavlo, s);
        if (fret > capo && fret >= CurrentFretCount(tavlo)) return;
    }
    for (int s = 0; s < kFingeringSlots; ++s) {
        if (FretOf(tavlo, s) > capo) ++FretOf(tavlo, s);
    }
}

void ChordDown(Tavlo& tavlo) {
    const int capo = tavlo.instruments.CurrentCapo;
    // A string one fret above the capo lands open at the capo and stays there.
    for (int s = 0; s < kFingeringSlots; ++s) {
        if (FretOf(tavlo, s) > capo) --FretOf(tavlo, s);
    }
}

void ChangeCapo(Tavlo& tavlo, int capo) {
    if (capo < 0 || capo > kMaxCapo) return;
    const int strings = CurrentStringCount(tavlo);
    const int oldCapo = tavlo.instruments.CurrentCapo;
    // A grip that cannot move whole falls back to the usual rule below.
    if (tavlo.player.CapoKeepsShape && MoveShapeWithCapo(tavlo, capo - oldCapo)) {
        tavlo.instruments.CurrentCapo = capo;
        return;
    }
    // Strings open at a capo that moves down would suddenly ring at a lower
    // pitch the player never chose: mute them.
    if (capo < oldCapo) {
        for (int s = 0; s < strings; ++s) {
            if (FretOf(tavlo, s) == oldCapo) FretOf(tavlo, s) = -1;
        }
    }
    tavlo.instruments.CurrentCapo = capo;
    for (int s = 0; s < strings; ++s) {
        if (FretOf(tavlo, s) < capo) {
            FretOf(tavlo, s) = -1;
            tavlo.fingering.InTemplate[static_cast<std::size_t>(s)] = false;
        }
    }
}

void RefreshAfterFingeringChange(Tavlo& tavlo) {
    UpdateTemplateChordList(tavlo);
    ScanAndRedraw(tavlo);
}

}  // namespace tavlo
