// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound: the MIDI output opened at start-up and closed at shutdown, and the
// operations that sound single strings and whole chords through it.

#include <vector>

#include "sound/chord_voicing.h"
#include "sound/midi_message.h"
#include "sound/midi_patches.h"

namespace tavlo {

struct Tavlo;

// Action values: a press is anything above 0, a release anything else.
inline constexpr int kSoundPress = 1;
inline constexpr int kSoundRelease = -1;

// Logs "Initializing MIDI interface" and opens the output. When it cannot be
// opened, message 2 shows (with the normal pointer) and sound stays off for
// the run; otherwise the patch goes out. Then the patch table is built and
// the note constants set.
// An output that is not yet ready to open is left pending instead: sound
// counts as enabled, and FinishMidiOutput opens it later.
void OpenMidiOutput(Tavlo& tavlo);
// Opens a pending output, waiting for it if need be, with message 2 and the
// main window's patch text as above; nothing when none is pending. The
// first note or patch sent does this itself, so nothing sent is lost.
void FinishMidiOutput(Tavlo& tavlo);
// Closes the output, also when it never opened. Sends nothing first.
void CloseMidiOutput(Tavlo& tavlo);
// The program change for PatchIndex; without an open output it goes nowhere.
void SendProgramChange(Tavlo& tavlo);

// The key of pitch number 0 on the instrument in use: the tuning's register
// moves the strings, never the base note the options set.
int SoundingBaseNote(const Tavlo& tavlo);

// A string's note on (press) or off, by semitone number; nothing unless
// MIDI is enabled and string sounding is on. Never waits.
void SoundStringNote(Tavlo& tavlo, int action, int semitone);
// The fingered strings, lowest first; a press waits ArpeggioValue after
// each note, so the whole arpeggio has sounded before the call returns.
// Nothing unless MIDI is enabled and chord sounding is on.
void SoundFingeredChord(Tavlo& tavlo, int action);
// The keys SoundFingeredChord sends, lowest string first: the fingered
// strings' keys that MIDI has (octave marks and a high register can lift a
// string past key 127).
std::vector<int> FingeredChordMidiKeys(const Tavlo& tavlo);
// A chord type by its intervals (semitones above the root, -1 for an empty
// slot) on the semitone number `root`, voiced upward; waits as above.
void SoundIntervalChord(Tavlo& tavlo, int action, const IntervalSlots& intervals, int root);

// Waits ArpeggioValue milliseconds on the monotonic clock, handling nothing
// else meanwhile.
void ArpeggioWait(Tavlo& tavlo);

}  // namespace tavlo
