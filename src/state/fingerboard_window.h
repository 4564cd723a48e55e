// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fingerboard window's load and unload, its buttons and the state part
// of its refresh.

#include <string>

#include "state/fingering_ops.h"

namespace tavlo {

struct Tavlo;

// Logs "Showing Fingerboard Window", sets the open flag, then the dots and
// the whole fingerboard are drawn. The window has moved to its stored place.
void OnFingerboardWindowLoaded(Tavlo& tavlo);
// Records where the window was (twips) and clears the open flag.
void OnFingerboardWindowUnloaded(Tavlo& tavlo, float left, float top);

// The state part of UpdateFingerboard: strings below the capo cannot sound.
void MuteStringsBelowCapo(Tavlo& tavlo);

// "O", "X", "<", ">".
enum class FingerboardCommand { OpenAll, MuffleAll, ChordDown, ChordUp };
void OnFingerboardCommand(Tavlo& tavlo, FingerboardCommand command);

// A button released over the label of string s at fret f: the right button
// releases the note its press sounded.
void OnStringLabelReleased(Tavlo& tavlo, int s, int f, MouseButton button);

// The window caption from the current instrument, tuning and capo.
std::string CurrentFingerboardCaption(const Tavlo& tavlo);

}  // namespace tavlo
