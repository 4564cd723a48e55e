// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's "&Instruments Workshop" and "&Chords Workshop" entries.

namespace tavlo {

struct Tavlo;
class Toolbar;

// Enables both entries; each opens its workshop modally over the main window.
void ConnectWorkshopMenus(Tavlo& tavlo, Toolbar& toolbar);

}  // namespace tavlo
