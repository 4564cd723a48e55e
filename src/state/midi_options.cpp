// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/midi_options.h"

#include <algorithm>

#include "base/number_text.h"
#include "state/log.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"

namespace tavlo {

namespace {

// Gives only Ticked or Clear; Grey comes solely from the controls' default.
CheckState StateOf(bool flag) {
    return flag ? CheckState::Ticked : CheckState::Clear;
}

void LogOption(Tavlo& tavlo, const std::string& text) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Setting MIDI option: " + text);
}

}  // namespace

MidiOptionsControls ReadMidiOptions(const Tavlo& tavlo) {
    const MidiState& midi = tavlo.midi;
    MidiOptionsControls controls;
    // With MIDI off both boxes keep their Grey default.
    if (midi.MidiEnabled) {
        controls.soundString = StateOf(midi.MidiSoundStringFlag);
        controls.soundChord = StateOf(midi.MidiSoundChordFlag);
    }
    // A workspace value outside 0 to 1000 shows at the slider's nearest end.
    controls.arpeggio = std::clamp(midi.ArpeggioValue, kArpeggioMinMs, kArpeggioMaxMs);
    controls.patches.assign(midi.MidiPatchesTable.begin(), midi.MidiPatchesTable.end());
    // The same corrected index that Apply falls back on when the patch text names no entry.
    controls.patch = ValidPatchIndex(midi.PatchIndex);
    return controls;
}

void ApplyMidiOptions(Tavlo& tavlo, const MidiOptionsChoice& choice) {
    MidiState& midi = tavlo.midi;
    midi.ArpeggioValue = std::clamp(choice.arpeggio, kArpeggioMinMs, kArpeggioMaxMs);
    LogOption(tavlo, "ArpeggioValue = " + NumberText(midi.ArpeggioValue));

    // Text that is no patch name keeps the patch in use, so the index always
    // points into the table.
    midi.PatchIndex = FindPatchIndex(midi.MidiPatchesTable, choice.patchText)
                          .value_or(ValidPatchIndex(midi.PatchIndex));
    // The log reads the table at the stored index directly.
    LogOption(tavlo, "PatchIndex = " + NumberText(midi.PatchIndex) + " (" +
                         midi.MidiPatchesTable[static_cast<std::size_t>(midi.PatchIndex)] + ")");
    // Sent on every Apply, changed or not; Send does nothing while MIDI is disabled or the output
    // is missing, and a lost output is reopened first.
    SendProgramChange(tavlo);
    // The patch label is refreshed only while MIDI is enabled.
    if (midi.MidiEnabled) ShowInstrumentMIDIPatch(tavlo);

    // Only Clear turns a flag off, so a box left Grey by MIDI being off still counts as ticked.
    midi.MidiSoundChordFlag = choice.soundChord != CheckState::Clear;
    LogOption(tavlo, "MidiSoundChordFlag = " + BoolText(midi.MidiSoundChordFlag));
    midi.MidiSoundStringFlag = choice.soundString != CheckState::Clear;
    LogOption(tavlo, "MidiSoundStringFlag = " + BoolText(midi.MidiSoundStringFlag));
}

}  // namespace tavlo
