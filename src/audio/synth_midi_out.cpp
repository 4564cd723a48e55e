#include "audio/synth_midi_out.h"

#include <fluidsynth.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "audio/sound_font.h"

namespace tavlo::audio {

namespace {

// Three periods of 128 frames at 44.1 kHz: a note starts within about 9 ms
// of the press.
constexpr int kPeriodFrames = 128;
constexpr int kPeriods = 3;

// The sound systems tried, most common first. Drivers that would start a
// server (JACK), write a file or need the caller to set them up first (SDL)
// are left out.
constexpr std::string_view kDrivers[] = {
#if defined(_WIN32)
    "wasapi",
    "dsound",
    "waveout",
#elif defined(__APPLE__)
    "coreaudio",
#else
    "pulseaudio",
    "pipewire",
    "alsa",
#endif
};

void SetLowLatency(fluid_settings_t* settings) {
    fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(settings, "audio.periods", kPeriods);
}

void CollectOption(void* data, const char* /*name*/, const char* option) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(option);
}

std::vector<std::string> AvailableDrivers(fluid_settings_t* settings) {
    std::vector<std::string> available;
    fluid_settings_foreach_option(settings, "audio.driver", &available, CollectOption);
    return available;
}

}  // namespace

SynthMidiOut::SynthMidiOut(std::vector<std::filesystem::path> soundFonts)
    : soundFonts_(std::move(soundFonts)) {}

SynthMidiOut::~SynthMidiOut() {
    Close();
}

bool SynthMidiOut::Open() {
    Close();
    const std::optional<std::filesystem::path> soundFont = FindSoundFont(soundFonts_);
    if (!soundFont) {
        problem_ = "no General MIDI SoundFont found";
        return false;
    }
    synth_ = FluidSynth::Create(*soundFont, problem_, SetLowLatency);
    if (!synth_) return false;
    const std::vector<std::string> available = AvailableDrivers(synth_->Settings());
    for (std::string_view driver : kDrivers) {
        if (std::find(available.begin(), available.end(), driver) == available.end()) continue;
        fluid_settings_setstr(synth_->Settings(), "audio.driver", std::string(driver).c_str());
        driver_ = new_fluid_audio_driver(synth_->Settings(), synth_->Synth());
        if (driver_ != nullptr) return true;
    }
    problem_ = "no sound output could be opened";
    synth_.reset();
    return false;
}

void SynthMidiOut::Send(std::uint32_t packedMessage) {
    if (synth_ && driver_ != nullptr) synth_->Play(UnpackShortMessage(packedMessage));
}

void SynthMidiOut::Close() {
    if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    synth_.reset();
}

}  // namespace tavlo::audio
