// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/fingerboard_labels.h"

#include <algorithm>
#include <cstddef>

#include "state/current_strings.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Decides the text, ink and fill of each fingerboard label from the fingering, the chord template,
// the selected keyboard key and the capo. UpdateFingeringLabels walks each string's frets from 0
// to LabelledFretCount and picks one writer per cell: ShowFingeredNote for the fingered fret,
// ShowOtherLabel for the other frets (only on string w, or on all strings when w is -1), and then
// ShowMuted at the capo fret. ShowMuted runs last, so its mark replaces whatever that cell got in
// the loop.
constexpr int kTemplateNone = 1;
constexpr int kSlots = 6;

FingerboardLabel& At(FingerboardLabelGrid& grid, int s, int f) {
    return grid[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
}

// The first template slot whose note string s sounds at fret f, or -1.
int TemplateSlotAt(const Tavlo& tavlo, const CurrentStrings& strings, int s, int f) {
    // With no template no slot ever matches. Negative entries are empty slots. Notes match by
    // pitch class, so any octave of a slot's note counts, and the lowest matching slot wins.
    if (tavlo.tmpl.TemplateMode == kTemplateNone) return -1;
    const int pitchClass = strings.PitchClass(s, f);
    for (int t = 0; t < kSlots; ++t) {
        const int note = tavlo.tmpl.Template.Semitones[static_cast<std::size_t>(t)];
        if (note >= 0 && Modulo12(note) == pitchClass) return t;
    }
    return -1;
}

// The keyboard's key sounds here: that exact pitch, not its octaves.
bool IsKeyboardPitch(const Tavlo& tavlo, int s, int f) {
    // A negative key means none is selected. For example, open pitch 40 at fret 5 gives 45, which
    // matches key 45 but not 57, an octave higher.
    return tavlo.SelectedKeyboardKey >= 0 &&
           tavlo.fingering.OpenPitch[static_cast<std::size_t>(s)] + f == tavlo.SelectedKeyboardKey;
}

void ShowFingeredNote(const Tavlo& tavlo, int s, FingerboardLabel& label) {
    const auto slot = static_cast<std::size_t>(s);
    label.fill = LabelFill::Black;
    label.text = tavlo.fingering.NoteName[slot];
    // Without a template the disc shows white text. With one, the text is green or red as
    // InTemplate says for that string, and this function does not set that flag.
    if (tavlo.tmpl.TemplateMode == kTemplateNone) {
        label.ink = LabelInk::White;
    } else {
        label.ink = tavlo.fingering.InTemplate[slot] ? LabelInk::Green : LabelInk::Red;
    }
}

void ShowOtherLabel(const Tavlo& tavlo, const CurrentStrings& strings, int s, int f,
                    FingerboardLabel& label) {
    const int capo = tavlo.instruments.CurrentCapo;
    const int slot = TemplateSlotAt(tavlo, strings, s, f);
    // Black ink marks a reachable template note and grey marks any other fret; the keyboard case
    // just below overrides both.
    label.ink = slot >= 0 ? LabelInk::Black : LabelInk::LightGrey;
    // Frets below the capo cannot sound, so neither the keyboard pitch nor the template name shows
    // there and the text stays empty.
    const bool keyboard = f >= capo && IsKeyboardPitch(tavlo, s, f);
    if (keyboard) {
        label.fill = LabelFill::Red;
        label.ink = LabelInk::Black;
    } else {
        label.fill = LabelFill::None;
    }
    if (slot >= 0 && f >= capo) {
        label.text = tavlo.tmpl.Template.NoteNames[static_cast<std::size_t>(slot)];
    } else if (keyboard) {
        label.text = LookupNoteName(tavlo.SelectedKeyboardKey);
    } else {
        label.text.clear();
    }
}

// A muted string says so at the nut, or at the capo.
void ShowMuted(const Tavlo& tavlo, int s, FingerboardLabel& label) {
    label.text = "X";
    // The mark sits at the capo fret, so the keyboard test checks the pitch the open string would
    // sound there.
    if (IsKeyboardPitch(tavlo, s, tavlo.instruments.CurrentCapo)) {
        label.ink = LabelInk::Black;
        label.fill = LabelFill::Red;
    } else {
        label.ink = LabelInk::Red;
        label.fill = LabelFill::None;
    }
}

}  // namespace

int LabelledFretCount(const Tavlo& tavlo) {
    // The clamp keeps every index up to the result inside a row of kFingerboardFrets labels, and a
    // negative fret count leaves just fret 0.
    return std::clamp(CurrentFretCount(tavlo), 0, kFingerboardFrets - 1);
}

void UpdateFingeringLabels(const Tavlo& tavlo, int w, FingerboardLabelGrid& grid) {
    const CurrentStrings strings = ReadCurrentStrings(tavlo);
    const int frets = LabelledFretCount(tavlo);
    const int capo = tavlo.instruments.CurrentCapo;
    // Strings beyond the grid's kFingerboardStrings rows get no labels.
    for (int s = 0; s < std::min(strings.count, kFingerboardStrings); ++s) {
        const int fingered = tavlo.fingering.Fret[static_cast<std::size_t>(s)];
        for (int f = 0; f <= frets; ++f) {
            // The fingered cell is redrawn whatever w is. A fingered fret below the capo leaves
            // that cell as it was.
            if (f == fingered) {
                if (f >= capo) ShowFingeredNote(tavlo, s, At(grid, s, f));
            } else if (w == -1 || w == s) {
                ShowOtherLabel(tavlo, strings, s, f, At(grid, s, f));
            }
        }
        // This runs after the fret loop so the X replaces the label the loop drew at the capo. A
        // capo beyond the labelled frets shows no X.
        if (fingered == -1 && capo >= 0 && capo <= frets) ShowMuted(tavlo, s, At(grid, s, capo));
    }
}

}  // namespace tavlo
