// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/midi_output.h"

#include <algorithm>
#include <cstddef>

#include "state/log.h"
#include "state/messages.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "state/toolbar_handlers.h"

namespace tavlo {

namespace {

constexpr int kNoMidiMessage = 2;
constexpr int kMaxArpeggioMs = 1000;

// `started`: the program's start is over, so the main window's patch text is
// brought up to date at once (before message 2, which would otherwise stand
// beside a patch nobody hears) and the pointer stays normal afterwards.
void OpenNow(Tavlo& tavlo, bool started) {
    MidiState& midi = tavlo.midi;
    midi.MidiEnabled = tavlo.midiOut != nullptr && tavlo.midiOut->Open();
    if (started) ShowInstrumentMIDIPatch(tavlo);
    if (midi.MidiEnabled) {
        // Straight to the output: a send through Send could find it lost
        // and open it again from inside this opening.
        tavlo.midiOut->Send(
            PackShortMessage(kProgramChangeStatus, ValidPatchIndex(midi.PatchIndex), 0));
        return;
    }
    // The message waits for the user, so the busy pointer must not hide it.
    tavlo.views->SetBusyPointer(false);
    ShowMessage(tavlo, kNoMidiMessage, "");
    tavlo.views->SetBusyPointer(!started);
}

// MidiEnabled is true only once the output has opened (or while it is
// pending); a send to an output that never opened has no effect. An output
// lost on the way is opened afresh as at the start, falling back to the MIDI
// port, or message 2 says that sound is off; the message goes to whatever
// output serves then.
void Send(Tavlo& tavlo, int status, int first, int second) {
    if (tavlo.midi.MidiOpenPending) FinishMidiOutput(tavlo);
    if (!tavlo.midi.MidiEnabled || tavlo.midiOut == nullptr) return;
    const std::uint32_t message = PackShortMessage(status, first, second);
    tavlo.midiOut->Send(message);
    if (!tavlo.midiOut->Lost()) return;
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Reopening MIDI interface");
    OpenNow(tavlo, true);
    if (tavlo.midi.MidiEnabled) tavlo.midiOut->Send(message);
}

// Octave marks can lift a string beyond the highest key MIDI has; the key
// byte would wrap to a note nobody fingered, so such a note stays silent.
bool IsMidiKey(int key) {
    return key >= 0 && key <= kMaxMidiKey;
}

void SendNote(Tavlo& tavlo, int action, int key) {
    if (!IsMidiKey(key)) return;
    const MidiState& midi = tavlo.midi;
    Send(tavlo, kNoteOnStatus + midi.MidiChannel, key, action > 0 ? midi.MidiVelocity : 0);
}

// Every note-on goes out before any release, each followed by its wait;
// the release follows at once in the same order.
void SoundChordKeys(Tavlo& tavlo, int action, const std::vector<int>& keys) {
    for (int key : keys) {
        if (!IsMidiKey(key)) continue;
        SendNote(tavlo, action, key);
        if (action > 0) ArpeggioWait(tavlo);
    }
}

bool ChordSoundingOn(const Tavlo& tavlo) {
    return tavlo.midi.MidiEnabled && tavlo.midi.MidiSoundChordFlag;
}

}  // namespace

int SoundingBaseNote(const Tavlo& tavlo) {
    return tavlo.midi.MidiBaseNote + tavlo.fingering.RegisterShift;
}

void OpenMidiOutput(Tavlo& tavlo) {
    MidiState& midi = tavlo.midi;
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Initializing MIDI interface");
    if (tavlo.midiOut != nullptr && !tavlo.midiOut->ReadyToOpen()) {
        midi.MidiEnabled = true;
        midi.MidiOpenPending = true;
    } else {
        OpenNow(tavlo, false);
    }
    CreateMidiPatchesTable(tavlo);
    midi.MidiBaseNote = 36;
    midi.MidiChannel = 1;
    midi.MidiVelocity = 127;
}

void FinishMidiOutput(Tavlo& tavlo) {
    if (!tavlo.midi.MidiOpenPending) return;
    tavlo.midi.MidiOpenPending = false;
    OpenNow(tavlo, true);
}

void CloseMidiOutput(Tavlo& tavlo) {
    // A pending output never opened, so nothing may be sent to it.
    if (tavlo.midi.MidiOpenPending) tavlo.midi.MidiEnabled = false;
    tavlo.midi.MidiOpenPending = false;
    if (tavlo.midiOut != nullptr) tavlo.midiOut->Close();
}

void SendProgramChange(Tavlo& tavlo) {
    Send(tavlo, kProgramChangeStatus, ValidPatchIndex(tavlo.midi.PatchIndex), 0);
}

void SoundStringNote(Tavlo& tavlo, int action, int semitone) {
    if (!tavlo.midi.MidiEnabled || !tavlo.midi.MidiSoundStringFlag) return;
    SendNote(tavlo, action, semitone + SoundingBaseNote(tavlo));
}

std::vector<int> FingeredChordMidiKeys(const Tavlo& tavlo) {
    const Fingering& fingering = tavlo.fingering;
    const int strings = std::clamp(tavlo.instruments.Current().StringCount, 0, kMaxStrings);
    std::vector<int> keys = FingeredChordKeys(fingering.Fret.data(), fingering.OpenPitch.data(),
                                              strings, SoundingBaseNote(tavlo));
    std::erase_if(keys, [](int key) { return !IsMidiKey(key); });
    return keys;
}

void SoundFingeredChord(Tavlo& tavlo, int action) {
    if (!ChordSoundingOn(tavlo)) return;
    SoundChordKeys(tavlo, action, FingeredChordMidiKeys(tavlo));
}

void SoundIntervalChord(Tavlo& tavlo, int action, const IntervalSlots& intervals, int root) {
    if (!ChordSoundingOn(tavlo)) return;
    SoundChordKeys(
        tavlo, action,
        IntervalChordKeys(VoiceIntervalsUpward(intervals), root, tavlo.midi.MidiBaseNote));
}

void ArpeggioWait(Tavlo& tavlo) {
    // A hand-edited workspace could ask for a wait of hours; the options
    // dialog never sets more than a second.
    const int wait = std::min(tavlo.midi.ArpeggioValue, kMaxArpeggioMs);
    if (wait <= 0 || tavlo.clock == nullptr) return;
    Clock& clock = *tavlo.clock;
    const std::int64_t start = clock.MonotonicMs();
    for (std::int64_t passed = 0; passed < wait; passed = clock.MonotonicMs() - start) {
        clock.WaitMs(static_cast<int>(wait - passed));
    }
}

}  // namespace tavlo
