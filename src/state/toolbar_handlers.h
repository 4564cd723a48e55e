// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's instrument, tuning and capo selectors as core state.

namespace tavlo {

struct Tavlo;

void UpdateCapo(Tavlo& tavlo);
void UpdateTuning(Tavlo& tavlo);
void UpdateInstrument(Tavlo& tavlo);
void ShowInstrumentMIDIPatch(Tavlo& tavlo);

void OnInstrumentChosen(Tavlo& tavlo, int index);
void OnTuningChosen(Tavlo& tavlo, int index);
void OnCapoChosen(Tavlo& tavlo, int index);

}  // namespace tavlo
