// SPDX-License-Identifier: GPL-3.0-or-later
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

struct FluidLibrary;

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
                                              void (*configure)(const FluidLibrary&,
                                                                _fluid_hashtable_t*) = nullptr);
    // The same through the given functions instead of the installed library's.
    static std::unique_ptr<FluidSynth> Create(
        const FluidLibrary& fluid, const std::filesystem::path& soundFont, std::string& error,
        void (*configure)(const FluidLibrary&, _fluid_hashtable_t*) = nullptr);

    // Program changes and note-ons, a note-on of velocity 0 being a release;
    // any other message is ignored.
    void Play(const ShortMessage& message);

    _fluid_synth_t* Synth() const { return synth_; }
    _fluid_hashtable_t* Settings() const { return settings_; }
    // The library's functions, for the audio driver and rendering.
    const FluidLibrary& Library() const { return *fluid_; }

  private:
    explicit FluidSynth(const FluidLibrary& fluid) : fluid_(&fluid) {}
    const FluidLibrary* fluid_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
};

}  // namespace tavlo::audio
