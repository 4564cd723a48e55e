// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/synth_midi_out.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "audio/fluid_library.h"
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

void SetLowLatency(const FluidLibrary& fluid, fluid_settings_t* settings) {
    fluid.fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    fluid.fluid_settings_setint(settings, "audio.periods", kPeriods);
}

void CollectOption(void* data, const char* /*name*/, const char* option) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(option);
}

std::vector<std::string> AvailableDrivers(const FluidSynth& synth) {
    std::vector<std::string> available;
    synth.Library().fluid_settings_foreach_option(synth.Settings(), "audio.driver", &available,
                                                  CollectOption);
    return available;
}

}  // namespace

SynthMidiOut::SynthMidiOut(std::vector<std::filesystem::path> soundFonts, const FluidLibrary* fluid,
                           std::chrono::milliseconds restAfter)
    : soundFonts_(std::move(soundFonts)), fluid_(fluid), restAfter_(restAfter) {}

SynthMidiOut::~SynthMidiOut() {
    Close();
    Unprepare();
}

SynthMidiOut::Started SynthMidiOut::Start(const std::vector<std::filesystem::path>& soundFonts,
                                          const FluidLibrary* fluid) {
    Started started;
    const std::optional<std::filesystem::path> soundFont = FindSoundFont(soundFonts);
    if (!soundFont) {
        started.problem = "no General MIDI SoundFont found";
        return started;
    }
    started.synth = fluid != nullptr
                        ? FluidSynth::Create(*fluid, *soundFont, started.problem, SetLowLatency)
                        : FluidSynth::Create(*soundFont, started.problem, SetLowLatency);
    if (!started.synth) return started;
    const FluidLibrary& library = started.synth->Library();
    const std::vector<std::string> available = AvailableDrivers(*started.synth);
    for (std::string_view driver : kDrivers) {
        if (std::find(available.begin(), available.end(), driver) == available.end()) continue;
        library.fluid_settings_setstr(started.synth->Settings(), "audio.driver",
                                      std::string(driver).c_str());
        started.driver =
            library.new_fluid_audio_driver(started.synth->Settings(), started.synth->Synth());
        if (started.driver != nullptr) return started;
    }
    started.problem = "no sound output could be opened";
    started.synth.reset();
    return started;
}

void SynthMidiOut::Prepare() {
    if (prepared_.valid() || driver_ != nullptr) return;
    prepared_ = std::async(std::launch::async, [soundFonts = soundFonts_, fluid = fluid_] {
        ReserveThreadHeap(kSoundFontHeap);
        return Start(soundFonts, fluid);
    });
}

void SynthMidiOut::Unprepare() {
    if (!prepared_.valid()) return;
    Started unused = prepared_.get();
    if (unused.driver != nullptr) unused.synth->Library().delete_fluid_audio_driver(unused.driver);
}

bool SynthMidiOut::ReadyToOpen() {
    return prepared_.valid() &&
           prepared_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool SynthMidiOut::Open() {
    Close();
    Started started = prepared_.valid() ? prepared_.get() : Start(soundFonts_, fluid_);
    std::lock_guard lock(mutex_);
    synth_ = std::move(started.synth);
    driver_ = started.driver;
    problem_ = std::move(started.problem);
    if (driver_ == nullptr) return false;
    StartWatch();
    return true;
}

// The output opens again before the message, so the note plays whole. The
// sound device may have gone meanwhile (unplugged, taken by another
// program): then the output is lost, and says so, instead of dropping every
// later note without a word.
void SynthMidiOut::Wake() {
    driver_ = synth_->Library().new_fluid_audio_driver(synth_->Settings(), synth_->Synth());
    resting_ = false;
    if (driver_ != nullptr) return;
    lost_ = true;
    problem_ = "the sound output could not be opened again";
}

void SynthMidiOut::Send(std::uint32_t packedMessage) {
    std::lock_guard lock(mutex_);
    if (!synth_ || lost_) return;
    if (resting_) Wake();
    if (driver_ == nullptr) return;
    synth_->Play(UnpackShortMessage(packedMessage));
    lastSent_ = std::chrono::steady_clock::now();
    changed_.notify_all();
}

bool SynthMidiOut::Resting() {
    std::lock_guard lock(mutex_);
    return resting_;
}

bool SynthMidiOut::Lost() {
    std::lock_guard lock(mutex_);
    return lost_;
}

std::string SynthMidiOut::Problem() {
    std::lock_guard lock(mutex_);
    return problem_;
}

void SynthMidiOut::Close() {
    StopWatch();
    std::lock_guard lock(mutex_);
    if (driver_ != nullptr) synth_->Library().delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    resting_ = false;
    lost_ = false;
    synth_.reset();
}

void SynthMidiOut::StartWatch() {
    lastSent_ = std::chrono::steady_clock::now();
    watching_ = true;
    watcher_ = std::thread([this] { Watch(); });
}

void SynthMidiOut::StopWatch() {
    {
        std::lock_guard lock(mutex_);
        if (!watching_) return;
        watching_ = false;
    }
    changed_.notify_all();
    watcher_.join();
}

// Closes the output once nothing has been sent for a while and no voice still
// sounds (a held note, a long release); checks again after every message.
void SynthMidiOut::Watch() {
    std::unique_lock lock(mutex_);
    while (watching_) {
        if (resting_ || driver_ == nullptr) {
            changed_.wait(lock, [this] { return !watching_ || (!resting_ && driver_ != nullptr); });
            continue;
        }
        const auto due = lastSent_ + restAfter_;
        if (changed_.wait_until(
                lock, due, [this, due] { return !watching_ || lastSent_ + restAfter_ != due; })) {
            continue;
        }
        if (synth_->Library().fluid_synth_get_active_voice_count(synth_->Synth()) > 0) {
            lastSent_ = std::chrono::steady_clock::now();
            continue;
        }
        synth_->Library().delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
        resting_ = true;
    }
}

}  // namespace tavlo::audio
