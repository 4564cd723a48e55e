// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/wav_render.h"

#include <algorithm>

#include "audio/offline_synth.h"
#include "audio/sound_font.h"
#include "audio/wav_file.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

namespace tavlo::name {

namespace {

constexpr int kDefaultHoldMs = 2000;
// Even a long pad fades within this after its release.
constexpr int kLongestTailMs = 10'000;

bool AnyStringSounds(const Tavlo& tavlo) {
    const int strings = tavlo.instruments.Current().StringCount;
    return std::any_of(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + strings,
                       [](int fret) { return fret >= 0; });
}

// Puts the synthesizer where the program's MIDI output and clock are, for
// as long as the rendering runs.
class SoundThrough {
  public:
    SoundThrough(Tavlo& tavlo, audio::OfflineSynth& synth)
        : tavlo_(tavlo), midiOut_(tavlo.midiOut), clock_(tavlo.clock) {
        tavlo.midiOut = &synth;
        tavlo.clock = &synth;
    }
    ~SoundThrough() {
        CloseMidiOutput(tavlo_);
        tavlo_.midiOut = midiOut_;
        tavlo_.clock = clock_;
    }
    SoundThrough(const SoundThrough&) = delete;
    SoundThrough& operator=(const SoundThrough&) = delete;

  private:
    Tavlo& tavlo_;
    MidiOut* midiOut_;
    Clock* clock_;
};

}  // namespace

std::string RenderWav(Tavlo& tavlo, const NamerOptions& options,
                      const std::vector<std::filesystem::path>& soundFonts) {
    if (!AnyStringSounds(tavlo)) return "--wav: no string of this fingering sounds";
    if (FingeredChordMidiKeys(tavlo).empty()) {
        return "--wav: every note of this fingering lies above G9, the highest key MIDI can "
               "send, so none sounds";
    }
    const auto soundFont = audio::FindSoundFont(soundFonts);
    if (!soundFont) {
        return "--wav: no General MIDI SoundFont found (install the package timgm6mb-soundfont, "
               "or put one named Tavlo.sf2 beside tavlo-name)";
    }
    audio::OfflineSynth synth(*soundFont);
    if (!synth.Open()) return "--wav: " + synth.Problem();

    MidiState& midi = tavlo.midi;
    midi.PatchIndex = ValidPatchIndex(options.patch.value_or(midi.PatchIndex));
    midi.ArpeggioValue = options.arpeggio.value_or(midi.ArpeggioValue);
    midi.MidiSoundChordFlag = true;  // asked for sound, whatever the workspace says
    {
        SoundThrough through(tavlo, synth);
        OpenMidiOutput(tavlo);
        // The mouse button goes up after the hold, but the release of a
        // press is handled only once its whole arpeggio has sounded.
        SoundFingeredChord(tavlo, kSoundPress);
        synth.WaitMs(options.holdMs.value_or(kDefaultHoldMs) -
                     static_cast<int>(synth.MonotonicMs()));
        SoundFingeredChord(tavlo, kSoundRelease);
        synth.RenderUntilSilent(kLongestTailMs);
    }
    const std::string bytes =
        audio::WavFileBytes(synth.Samples(), audio::kRenderChannels, audio::kSampleRate);
    if (auto problem = audio::SaveWavFile(*options.wav, bytes)) return "--wav: " + *problem;
    return {};
}

}  // namespace tavlo::name
