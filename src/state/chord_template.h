// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord template: a key, an optional mode and a chord the player wants to
// find on the neck.

namespace tavlo {

struct Tavlo;

void CalculateTemplateChordList(Tavlo& tavlo);
void UpdateTemplateChordList(Tavlo& tavlo);
void UpdateChordTemplate(Tavlo& tavlo);
// Runs UpdateChordTemplate when the chord window shows a template note or a
// fingered note in a colour that the fingering no longer gives it.
void FollowFingeredTemplateNotes(Tavlo& tavlo);
void UpdateTemplateKeyList(Tavlo& tavlo);
void UpdateTemplateModeList(Tavlo& tavlo);

// Which template controls accept input: all follow the "Template" box, the
// mode list also the "Mode:" box.
struct TemplateControlStates {
    bool keyCombo;
    bool modeCheck;
    bool modeCombo;
    bool chordCombo;
};
TemplateControlStates TemplateControlsEnabled(const Tavlo& tavlo);

// Handlers of the template controls of the chord diagram window.
void OnTemplateKeyChosen(Tavlo& tavlo, int index);
void OnTemplateModeChosen(Tavlo& tavlo, int index);
void OnTemplateChordChosen(Tavlo& tavlo, int index);
void OnModeCheckClicked(Tavlo& tavlo, bool checked);
void OnTemplateCheckClicked(Tavlo& tavlo, bool checked);
void OnBassCheckClicked(Tavlo& tavlo, bool checked);
void OnSharpCheckClicked(Tavlo& tavlo, bool checked);
// "Copy": the template becomes the chord the scan found.
void CopyTemplateFromChord(Tavlo& tavlo);

}  // namespace tavlo
