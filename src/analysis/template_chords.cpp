// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/template_chords.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "library/chord_masks.h"
#include "theory/chord_tone_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Only this many slots of a type are spelled onto a chord.
constexpr int kSlots = 6;

}  // namespace

PitchMask ModeMask(const ChordLibrary& library, int modeIndex) {
    const int index = modeIndex;
    // Checked against the array size too, so a ModeCount past kMaxModes reads no further than the
    // modes held.
    if (index < 0 || index >= std::min(library.ModeCount, kMaxModes)) return 0;
    const Mode& mode = library.Modes[static_cast<std::size_t>(index)];
    PitchMask mask = 0;
    // Negative steps are unused; Modulo12 folds higher ones into the octave, and repeated steps
    // land on one bit. Steps 0 2 4 5 7 9 11 give 0xAB5.
    for (std::size_t p = 0; p < 12; ++p) {
        if (mode.Semitones[p] >= 0) mask |= PitchBit(Modulo12(mode.Semitones[p]));
    }
    return mask;
}

void SpellTemplateChord(const ChordLibrary& library, bool enharmonic, ChordRecord& chord,
                        const RootSpellings* roots) {
    // With roots, chord.Root indexes that table, so it must lie in 0 to 11.
    const ChordRecord& type = library.Chords[static_cast<std::size_t>(chord.ChordIndex)];
    const std::string rootName = roots == nullptr
                                     ? LookupNoteName(chord.Root)
                                     : (*roots)[static_cast<std::size_t>(chord.Root)].str();
    chord.Name.assign(rootName).append(type.Name);
    chord.Description.assign(rootName).append(" ").append(type.Description);
    for (std::size_t j = 0; j < kSlots; ++j) {
        // A slot the type leaves empty is cleared, so nothing from an earlier spelling of this
        // chord stays behind.
        if (type.Semitones[j] < 0) {
            chord.Semitones[j] = -1;
            chord.Intervals[j].clear();
            chord.NoteNames[j].clear();
            continue;
        }
        // Folded into one octave: a 9 (14) on D (2) gives 16 % 12 = 4, which is E.
        chord.Semitones[j] = (type.Semitones[j] + chord.Root) % 12;
        chord.Intervals[j] = type.Intervals[j];
        chord.NoteNames[j] = roots == nullptr
                                 ? ChordToneName(chord.Intervals[j], chord.Root, enharmonic)
                                 : PlayerToneName(chord.Intervals[j], rootName, kPlayersStrict);
    }
}

int ListTemplateChords(const ChordLibrary& library, int key, int modeIndex, bool noMode,
                       std::vector<ChordRecord>& list, const RootSpellings* roots) {
    const int chordCount = std::clamp(library.ChordCount, 0, kMaxChords);
    const int capacity = static_cast<int>(list.size());
    const PitchMask mode = ModeMask(library, modeIndex);
    // Without the mode only i = 0, the key itself, is taken as a root.
    const int degrees = noMode ? 1 : 12;
    int n = 0;
    // Roots from the key upward; on each, the types whose notes all lie in the
    // mode, in library order. Roots outside the mode give nothing, since every
    // chord type holds its root.
    for (int i = 0; i < degrees && n < capacity; ++i) {
        const int root = (i + Modulo12(key)) % 12;
        const std::string rootName = roots == nullptr
                                         ? LookupNoteName(root)
                                         : (*roots)[static_cast<std::size_t>(root)].str();
        // The mode lies above the key; rotating it by the degree i gives it as seen from this
        // root. Steps 0 2 4 5 7 9 11 seen from i = 2 give 0 2 3 5 7 9 10.
        const PitchMask scale = RotateToRoot(mode, i);
        for (int k = 0; k < chordCount && n < capacity; ++k) {
            const ChordRecord& type = library.Chords[static_cast<std::size_t>(k)];
            if (!noMode && (ChordTypeMask(type) & ~scale) != 0) continue;
            // Entries are reused: only these three fields are written, and the rest keep what they
            // held until SpellTemplateChord fills them from ChordIndex and Root.
            ChordRecord& entry = list[static_cast<std::size_t>(n++)];
            entry.ChordIndex = k;
            entry.Root = root;
            entry.Name.assign(rootName).append(type.Name);
        }
    }
    return n;
}

}  // namespace tavlo
