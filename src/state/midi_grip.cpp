// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/midi_grip.h"

#include <cstddef>
#include <memory>

#include "analysis/chord_naming.h"
#include "analysis/voicing_chord.h"
#include "midi_in/exact_grip.h"
#include "midi_in/key_notes.h"
#include "state/current_neck.h"
#include "state/tavlo.h"

namespace tavlo {

// With base note 40 and RegisterShift 12, pitch 0 is key 52.
int KeyOfPitchZero(const Tavlo& tavlo) {
    return tavlo.midi.MidiBaseNote + tavlo.fingering.RegisterShift;
}

std::optional<KeysGrip> GripOfKeys(Tavlo& tavlo, const std::vector<int>& keys) {
    const VoicingNeck neck = CurrentVoicingNeck(tavlo);
    const int base = KeyOfPitchZero(tavlo);
    std::vector<int> pitches;
    // Keys become neck pitches counted from that key; with pitch 0 at key 52, key 55 is pitch 3.
    for (int key : keys) pitches.push_back(key - base);
    // An exact match is returned first, and the chord naming below is skipped.
    if (auto grip = ExactGrip(neck, pitches)) return KeysGrip{*grip, true};

    auto results = std::make_unique<ScanResultTable>();
    const ScanSettings settings{tavlo.scan.ScanMatchMode, tavlo.scan.BassMode == 1,
                                tavlo.scan.EnharmonicEquivalents};
    // Fills results with the chords the keys' notes name under the current scan settings; count is
    // how many entries are valid.
    const int count = ListChordNames(tavlo.chords, KeyNotes(keys), settings, *results);
    for (int i = 0; i < count; ++i) {
        const ChordRecord& entry = (*results)[static_cast<std::size_t>(i)];
        // Entries whose chord index lies outside the chord library are skipped.
        if (entry.ChordIndex < 0 || entry.ChordIndex >= tavlo.chords.ChordCount) continue;
        const VoicingChord chord = ChordOfType(
            entry.Root, tavlo.chords.Chords[static_cast<std::size_t>(entry.ChordIndex)]);
        const std::vector<Voicing> grips = FindVoicings(neck, chord);
        // The first named chord with any voicing wins, marked as not exact.
        if (!grips.empty()) return KeysGrip{grips.front(), false};
    }
    return std::nullopt;
}

}  // namespace tavlo
