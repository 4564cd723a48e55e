#pragma once
// One FluidSynth synthesizer with a General MIDI SoundFont loaded, taking
// Tavlo's short messages. The live output and the offline renderer share it.

#include <filesystem>
#include <memory>
#include <string>

#include "sound/midi_message.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace tavlo::audio {

inline constexpr int kSampleRate = 44100;

class FluidSynth {
  public:
    ~FluidSynth();
    FluidSynth(const FluidSynth&) = delete;
    FluidSynth& operator=(const FluidSynth&) = delete;

    // Loads the SoundFont; nothing and a reason in `error` when it fails.
    // `configure` may set further settings before the synthesizer is made.
    static std::unique_ptr<FluidSynth> Create(const std::filesystem::path& soundFont,
                                              std::string& error,
                                              void (*configure)(_fluid_hashtable_t*) = nullptr);

    // Program changes and note-ons, a note-on of velocity 0 being a release;
    // any other message is ignored.
    void Play(const ShortMessage& message);

    _fluid_synth_t* Synth() const { return synth_; }
    _fluid_hashtable_t* Settings() const { return settings_; }

  private:
    FluidSynth() = default;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
};

// FluidSynth reports on standard error by default; Tavlo reports itself.
void SilenceFluidSynthLog();

}  // namespace tavlo::audio
