#pragma once
// The built-in synthesizer as Tavlo's MIDI output: FluidSynth playing a
// General MIDI SoundFont through the computer's sound output.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/fluid_synth.h"
#include "core/interfaces.h"

struct _fluid_audio_driver_t;

namespace tavlo::audio {

class SynthMidiOut : public MidiOut {
  public:
    // Looks for the SoundFont among these files when it opens.
    explicit SynthMidiOut(std::vector<std::filesystem::path> soundFonts);
    ~SynthMidiOut() override;

    // False when no SoundFont can be read or no sound output starts.
    bool Open() override;
    void Send(std::uint32_t packedMessage) override;
    void Close() override;

    // Why the last Open failed, for the log.
    const std::string& Problem() const { return problem_; }

  private:
    std::vector<std::filesystem::path> soundFonts_;
    std::unique_ptr<FluidSynth> synth_;
    _fluid_audio_driver_t* driver_ = nullptr;
    std::string problem_;
};

}  // namespace tavlo::audio
