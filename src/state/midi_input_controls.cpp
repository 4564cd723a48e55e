// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/midi_input_controls.h"

#include <algorithm>
#include <cstddef>

#include "state/midi_input.h"

namespace tavlo {

MidiInputControls ReadMidiInputControls(const MidiInput* listening) {
    // With no input, a default MidiInput stands in: its landing time and channel are the defaults,
    // and its null system leads to the "listens to no MIDI" note.
    static const MidiInput kNone;
    const MidiInput& input = listening != nullptr ? *listening : kNone;
    MidiInputControls controls;
    // "None" is always entry 0, which is why the search skips it and MidiInputPortOf maps 0 to "".
    controls.ports.push_back(kNoMidiInputText);
    controls.landingMs = input.landingMs;
    controls.guitarFirstChannel = input.guitarFirstChannel;
    MidiInPorts ports;
    if (input.system != nullptr) {
        ports = input.system->Ports();
    } else {
        ports.problem = "this program listens to no MIDI";
    }
    controls.ports.insert(controls.ports.end(), ports.names.begin(), ports.names.end());
    if (ports.names.empty()) {
        controls.note = ports.problem.empty() ? "No MIDI input ports."
                                              : "No MIDI input: " + ports.problem + ".";
    }
    if (input.port.empty()) return controls;
    const auto found = std::find(controls.ports.begin() + 1, controls.ports.end(), input.port);
    // Taken before the push, so a missing port gets the index it is about to have: list
    // {"None","A"} and port "B" give selected 2, then "B" is appended at 2.
    controls.selected = static_cast<int>(found - controls.ports.begin());
    if (found == controls.ports.end()) {
        // Kept, so that OK with a keyboard unplugged does not forget it.
        controls.ports.push_back(input.port);
        if (controls.note.empty()) controls.note = "The chosen port is not there now.";
    } else if (!input.open && !input.problem.empty()) {
        controls.note = input.problem + ".";
    }
    return controls;
}

std::string MidiInputPortOf(const std::vector<std::string>& ports, int index) {
    // Index 0, negatives and anything past the list all mean "None".
    if (index <= 0 || index >= static_cast<int>(ports.size())) return {};
    return ports[static_cast<std::size_t>(index)];
}

}  // namespace tavlo
