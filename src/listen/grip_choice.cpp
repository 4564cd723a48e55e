// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/grip_choice.h"

#include <algorithm>
#include <array>
#include <string>

#include "analysis/voicing_chord.h"

namespace tavlo::listen {

namespace {

constexpr std::array<const char*, 12> kSharpNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};

// The heard notes as a chord on the bass, its tones named as the library's
// chord type with these notes names them, if there is one.
VoicingChord HeardAsChord(const HeardChord& chord, const ChordLibrary& library) {
    std::string text = kSharpNames[std::size_t(chord.bass)];
    for (int note : chord.notes) {
        if (note != chord.bass) text += std::string(" ") + kSharpNames[std::size_t(note)];
    }
    VoicingChord heard = ReadChordNotes(text, library).chord;
    heard.bass = chord.bass;
    return heard;
}

// The heard keys the grip does not sound. Keys it sounds that were not
// heard say little: a note an octave above a lower one is often taken for
// that note's harmonic.
int Unsounded(const Voicing& voicing, const VoicingNeck& neck, int baseKey,
              const std::vector<int>& heardKeys) {
    int unsounded = 0;
    for (int key : heardKeys) {
        bool sounded = false;
        for (int s = 0; s < voicing.stringCount; ++s) {
            const int fret = voicing.frets[std::size_t(s)];
            sounded =
                sounded || (fret >= 0 && baseKey + neck.openPitches[std::size_t(s)] + fret == key);
        }
        unsounded += sounded ? 0 : 1;
    }
    return unsounded;
}

}  // namespace

std::optional<Voicing> ChooseGrip(const VoicingNeck& neck, int baseKey, const ChordLibrary& library,
                                  const HeardChord& chord) {
    if (!chord.heard || chord.bass < 0) return std::nullopt;
    const std::vector<Voicing> voicings = FindVoicings(neck, HeardAsChord(chord, library));
    std::optional<Voicing> best;
    int fewestUnsounded = 0;
    for (const Voicing& voicing : voicings) {
        if (voicing.missing != 0) continue;
        const int unsounded = Unsounded(voicing, neck, baseKey, chord.keys);
        if (!best || unsounded < fewestUnsounded) {
            best = voicing;
            fewestUnsounded = unsounded;
        }
        if (unsounded == 0) break;
    }
    if (!best && !voicings.empty()) best = voicings.front();
    return best;
}

}  // namespace tavlo::listen
