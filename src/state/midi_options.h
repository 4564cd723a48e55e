// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI options dialog as core state: what its controls show when it
// opens, and what "Apply" does with what they show then.

#include <string>
#include <vector>

namespace tavlo {

struct Tavlo;

enum class CheckState { Clear, Ticked, Grey };

inline constexpr int kArpeggioMinMs = 0;
inline constexpr int kArpeggioMaxMs = 1000;
inline constexpr int kArpeggioSmallStep = 1;
inline constexpr int kArpeggioLargeStep = 100;

struct MidiOptionsControls {
    CheckState soundString = CheckState::Grey;  // "Sound strings if fingered"
    CheckState soundChord = CheckState::Grey;   // "Sound chord if diagram clicked"
    int arpeggio = 0;                           // slider position, milliseconds
    std::vector<std::string> patches;           // the 128 names in program order
    int patch = 0;                              // the selected entry
};

// While MIDI is off both check boxes are grey: their setting would do nothing.
MidiOptionsControls ReadMidiOptions(const Tavlo& tavlo);

struct MidiOptionsChoice {
    CheckState soundString = CheckState::Ticked;
    CheckState soundChord = CheckState::Ticked;
    int arpeggio = 0;
    std::string patchText;  // the combo box's text, typed or chosen
};

// Stores and logs ArpeggioValue, PatchIndex (sending the program change and
// refreshing the patch label), MidiSoundChordFlag and MidiSoundStringFlag, in
// this order. A grey box counts as ticked. A patch text that names no entry
// keeps the patch in use.
void ApplyMidiOptions(Tavlo& tavlo, const MidiOptionsChoice& choice);

}  // namespace tavlo
