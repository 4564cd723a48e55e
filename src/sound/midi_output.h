#pragma once
// MIDI output through the MidiOut interface.

#include <cstdint>

namespace tavlo {

struct Tavlo;

// Logs "Initializing MIDI interface", opens the output (message 2 and sound
// off when it fails), sends the patch and builds the patch table.
void OpenMidiOutput(Tavlo& tavlo);
void CloseMidiOutput(Tavlo& tavlo);
void CreateMidiPatchesTable(Tavlo& tavlo);
void SendProgramChange(Tavlo& tavlo);
// Note-on (action > 0) or note-off for a semitone number; nothing unless MIDI
// is enabled and string sounding is on.
void SoundStringNote(Tavlo& tavlo, int action, int semitone);

// A short message packed as the MIDI output takes it: status | data1 << 8 | data2 << 16.
constexpr std::uint32_t PackShortMessage(int status, int data1, int data2) {
    return static_cast<std::uint32_t>(status & 0xFF) |
           static_cast<std::uint32_t>(data1 & 0x7F) << 8 |
           static_cast<std::uint32_t>(data2 & 0x7F) << 16;
}

}  // namespace tavlo
