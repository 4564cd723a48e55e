// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in synthesizer rendering into memory instead of a sound card.
// It is also the clock of what it renders: a wait renders that much audio,
// so a chord sounded through the core comes out with its arpeggio exactly
// as a press would play it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/fluid_synth.h"
#include "state/interfaces.h"

namespace tavlo::audio {

inline constexpr int kRenderChannels = 2;

class OfflineSynth : public MidiOut, public Clock {
  public:
    explicit OfflineSynth(std::filesystem::path soundFont);
    ~OfflineSynth() override;

    // MidiOut. Open loads the SoundFont once; a second Open keeps it.
    bool Open() override;
    void Send(std::uint32_t packedMessage) override;
    void Close() override;
    const std::string& Problem() const { return problem_; }

    // Clock: time is the audio rendered so far.
    TimeOfDay Now() override { return {}; }
    std::int64_t MonotonicMs() override;
    void WaitMs(int ms) override;

    // Renders frames of silence or of the notes still sounding.
    void Render(std::int64_t frames);
    // Renders on until the sound has died away (the last 50 ms all below
    // about -80 dB) or maxMs have passed.
    void RenderUntilSilent(int maxMs);

    // Interleaved 16-bit stereo at kSampleRate.
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::int64_t Frames() const {
        return static_cast<std::int64_t>(samples_.size()) / kRenderChannels;
    }

  private:
    std::filesystem::path soundFont_;
    std::unique_ptr<FluidSynth> synth_;
    std::vector<std::int16_t> samples_;
    std::string problem_;
};

}  // namespace tavlo::audio
