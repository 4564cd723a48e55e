// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What MIDI Options shows for the input: the port list, its note, the
// landing time and the MIDI guitar's first channel.

#include <string>
#include <vector>

namespace tavlo {

struct MidiInput;

inline constexpr const char* kNoMidiInputText = "None";

struct MidiInputControls {
    std::vector<std::string> ports;  // "None" first; a chosen port that is gone stays listed
    int selected = 0;
    std::string note;  // why the list is short, or empty
    int landingMs = 0;
    int guitarFirstChannel = 0;  // 0: off
};

// Asks the MIDI system for its ports now, so the list is current each time
// the dialog opens.
// Without a MIDI input at all the list says so.
MidiInputControls ReadMidiInputControls(const MidiInput* input);

// The port of a list entry: "" for "None".
std::string MidiInputPortOf(const std::vector<std::string>& ports, int index);

}  // namespace tavlo
