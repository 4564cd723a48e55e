// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord workshop's edit steps, called by its OK and Cancel.

#include "state/chord_workshop.h"

namespace tavlo {

// Save in Add, Add-from-selection or Modify: the window stays open.
bool SaveChordWorkshopEdit(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt);
// Cancel in those states: back to browsing, the table as it was.
bool CancelChordWorkshopEdit(Tavlo& tavlo, ChordWorkshop& workshop);

}  // namespace tavlo
