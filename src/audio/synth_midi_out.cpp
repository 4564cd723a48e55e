#include "audio/synth_midi_out.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "audio/sound_font.h"
#include "audio/thread_heap.h"

namespace tavlo::audio {

namespace {

// Three periods of 128 frames at 44.1 kHz: a note starts within about 9 ms
// of the press.
constexpr int kPeriodFrames = 128;
constexpr int kPeriods = 3;

// About what reading the General MIDI SoundFont allocates, in many small pieces.
constexpr std::size_t kSoundFontHeap = std::size_t{12} << 20;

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
    Unprepare();
}

SynthMidiOut::Started SynthMidiOut::Start(const std::vector<std::filesystem::path>& soundFonts) {
    Started started;
    const std::optional<std::filesystem::path> soundFont = FindSoundFont(soundFonts);
    if (!soundFont) {
        started.problem = "no General MIDI SoundFont found";
        return started;
    }
    started.synth = FluidSynth::Create(*soundFont, started.problem, SetLowLatency);
    if (!started.synth) return started;
    const std::vector<std::string> available = AvailableDrivers(started.synth->Settings());
    for (std::string_view driver : kDrivers) {
        if (std::find(available.begin(), available.end(), driver) == available.end()) continue;
        fluid_settings_setstr(started.synth->Settings(), "audio.driver",
                              std::string(driver).c_str());
        started.driver = new_fluid_audio_driver(started.synth->Settings(), started.synth->Synth());
        if (started.driver != nullptr) return started;
    }
    started.problem = "no sound output could be opened";
    started.synth.reset();
    return started;
}

void SynthMidiOut::Prepare() {
    if (prepared_.valid() || driver_ != nullptr) return;
    prepared_ = std::async(std::launch::async, [soundFonts = soundFonts_] {
        ReserveThreadHeap(kSoundFontHeap);
        return Start(soundFonts);
    });
}

void SynthMidiOut::Unprepare() {
    if (!prepared_.valid()) return;
    Started unused = prepared_.get();
    if (unused.driver != nullptr) delete_fluid_audio_driver(unused.driver);
}

bool SynthMidiOut::Open() {
    Close();
    Started started = prepared_.valid() ? prepared_.get() : Start(soundFonts_);
    synth_ = std::move(started.synth);
    driver_ = started.driver;
    problem_ = std::move(started.problem);
    return driver_ != nullptr;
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
