// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/fluid_synth.h"

#include <fluidsynth.h>

#include "audio/fluid_library.h"

namespace tavlo::audio {

namespace {

// In MIDI a note-on with velocity zero means note-off; Play sends such a message to FluidSynth's
// own noteoff.
constexpr int kNoteVelocityRelease = 0;

// FluidSynth's default gain of 0.2 leaves a single guitar note near -30 dB;
// 0.5 brings it up while a six-string chord still stays well below clipping.
constexpr double kGain = 0.5;

// Applied to the settings before the synth is made from them, since new_fluid_synth reads its
// settings when it is created.
void Configure(const FluidLibrary& fluid, fluid_settings_t* settings) {
    fluid.fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid.fluid_settings_setnum(settings, "synth.gain", kGain);
    // Only the samples of the patch in use are read into memory, so even a
    // large SoundFont keeps the program small.
    fluid.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
}

}  // namespace

// Opens the library first; its problem text reaches the caller's error unchanged.
std::unique_ptr<FluidSynth> FluidSynth::Create(const std::filesystem::path& soundFont,
                                               std::string& error,
                                               void (*configure)(const FluidLibrary&,
                                                                 fluid_settings_t*)) {
    const FluidLibrary* fluid = OpenFluidLibrary(error);
    if (fluid == nullptr) return nullptr;
    return Create(*fluid, soundFont, error, configure);
}

// Each failure returns null with error set; `made` is then destroyed, and its destructor deletes
// whatever settings or synth it already holds.
std::unique_ptr<FluidSynth> FluidSynth::Create(
    const FluidLibrary& library, const std::filesystem::path& soundFont, std::string& error,
    void (*configure)(const FluidLibrary&, fluid_settings_t*)) {
    const FluidLibrary* fluid = &library;
    std::unique_ptr<FluidSynth> made(new FluidSynth(*fluid));
    made->settings_ = fluid->new_fluid_settings();
    if (made->settings_ == nullptr) {
        error = "the synthesizer cannot start";
        return nullptr;
    }
    Configure(*fluid, made->settings_);
    // The caller's configure runs after the defaults, so it can override the sample rate, the gain
    // or the sample loading.
    if (configure != nullptr) configure(*fluid, made->settings_);
    made->synth_ = fluid->new_fluid_synth(made->settings_);
    if (made->synth_ == nullptr) {
        error = "the synthesizer cannot start";
        return nullptr;
    }
    // The last argument 1 asks FluidSynth to reset the presets of every channel to the newly
    // loaded SoundFont.
    if (fluid->fluid_synth_sfload(made->synth_, soundFont.string().c_str(), 1) == FLUID_FAILED) {
        error = "the SoundFont " + soundFont.string() + " cannot be read";
        return nullptr;
    }
    return made;
}

// The synth is deleted before the settings it was made from.
FluidSynth::~FluidSynth() {
    if (synth_ != nullptr) fluid_->delete_fluid_synth(synth_);
    if (settings_ != nullptr) fluid_->delete_fluid_settings(settings_);
}

// Only program changes and note-ons reach FluidSynth; any other kind of message is dropped.
void FluidSynth::Play(const ShortMessage& message) {
    const int channel = message.Channel();
    switch (message.Kind()) {
        // MIDI program change: first holds the program number for the channel.
        case 0xC0:
            fluid_->fluid_synth_program_change(synth_, channel, message.first);
            break;
        // MIDI note-on: first is the key and second the velocity.
        case 0x90:
            if (message.second == kNoteVelocityRelease) {
                fluid_->fluid_synth_noteoff(synth_, channel, message.first);
            } else {
                fluid_->fluid_synth_noteon(synth_, channel, message.first, message.second);
            }
            break;
        default:
            break;
    }
}

}  // namespace tavlo::audio
