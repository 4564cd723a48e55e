// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlo.opt's settings for how the program treats a player's grip: whether a
// capo change moves the grip with it, where the chord chart starts, and
// whether necks and charts are drawn for a left-handed player.

#include <string_view>

namespace tavlo {

struct Tavlo;

inline constexpr std::string_view kCapoKeepsShapeKey = "CapoKeepsShape";
inline constexpr std::string_view kChartStartsAtLowestFretKey = "ChartStartsAtLowestFret";
inline constexpr std::string_view kLeftHandedKey = "LeftHanded";
inline constexpr std::string_view kPlayerSpellingKey = "PlayerSpelling";

// Once the options file is read; each is off when missing or unreadable.
void ReadPlayerOptions(Tavlo& tavlo);

// Each keeps its value in the options, which are saved with the workspace.
void SetCapoKeepsShape(Tavlo& tavlo, bool on);
void SetChartStartsAtLowestFret(Tavlo& tavlo, bool on);
void SetLeftHanded(Tavlo& tavlo, bool on);
void SetPlayerSpelling(Tavlo& tavlo, bool on);

// The Options menu's "Capo Keeps the Shape": logs, keeps the value, and the
// chord window's status line names the shape, or stops naming it. The grip
// stays as it is: the option acts on the next capo change.
void OnCapoKeepsShapeChosen(Tavlo& tavlo, bool on);

// General Options' "Left-handed": logs, keeps the value, and the fingerboard
// (its neck, labels, dots and capo), the chord chart and the Voicings grips
// are drawn again the other way round.
void OnLeftHandedChosen(Tavlo& tavlo, bool on);

// General Options' "Spell as players write": logs, keeps the value, and the
// chord is named and spelled again, template included.
void OnPlayerSpellingChosen(Tavlo& tavlo, bool on);

}  // namespace tavlo
