#include "audio/fluid_synth.h"

#include <fluidsynth.h>

#include <mutex>

namespace tavlo::audio {

namespace {

constexpr int kNoteVelocityRelease = 0;

// FluidSynth's default gain of 0.2 leaves a single guitar note near -30 dB;
// 0.5 brings it up while a six-string chord still stays well below clipping.
constexpr double kGain = 0.5;

void Configure(fluid_settings_t* settings) {
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    // Only the samples of the patch in use are read into memory, so even a
    // large SoundFont keeps the program small.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
}

}  // namespace

void SilenceFluidSynthLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

std::unique_ptr<FluidSynth> FluidSynth::Create(const std::filesystem::path& soundFont,
                                               std::string& error,
                                               void (*configure)(fluid_settings_t*)) {
    SilenceFluidSynthLog();
    std::unique_ptr<FluidSynth> made(new FluidSynth());
    made->settings_ = new_fluid_settings();
    if (made->settings_ == nullptr) {
        error = "the synthesizer cannot start";
        return nullptr;
    }
    Configure(made->settings_);
    if (configure != nullptr) configure(made->settings_);
    made->synth_ = new_fluid_synth(made->settings_);
    if (made->synth_ == nullptr) {
        error = "the synthesizer cannot start";
        return nullptr;
    }
    if (fluid_synth_sfload(made->synth_, soundFont.string().c_str(), 1) == FLUID_FAILED) {
        error = "the SoundFont " + soundFont.string() + " cannot be read";
        return nullptr;
    }
    return made;
}

FluidSynth::~FluidSynth() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

void FluidSynth::Play(const ShortMessage& message) {
    const int channel = message.Channel();
    switch (message.Kind()) {
        case 0xC0:
            fluid_synth_program_change(synth_, channel, message.first);
            break;
        case 0x90:
            if (message.second == kNoteVelocityRelease) {
                fluid_synth_noteoff(synth_, channel, message.first);
            } else {
                fluid_synth_noteon(synth_, channel, message.first, message.second);
            }
            break;
        default:
            break;
    }
}

}  // namespace tavlo::audio
