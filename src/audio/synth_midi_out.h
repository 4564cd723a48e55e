// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in synthesizer as Tavlo's MIDI output: FluidSynth playing a
// General MIDI SoundFont through the computer's sound output.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/fluid_synth.h"
#include "state/interfaces.h"

struct _fluid_audio_driver_t;

namespace tavlo::audio {

struct FluidLibrary;

class SynthMidiOut : public MidiOut {
  public:
    // How long the synthesizer keeps its output open after the last sound.
    static constexpr std::chrono::milliseconds kRestAfter{3000};

    // Looks for the SoundFont among these files when it opens. `fluid`
    // stands in for the installed FluidSynth (nothing: the installed one),
    // and `restAfter` for kRestAfter.
    explicit SynthMidiOut(std::vector<std::filesystem::path> soundFonts,
                          const FluidLibrary* fluid = nullptr,
                          std::chrono::milliseconds restAfter = kRestAfter);
    ~SynthMidiOut() override;

    // Starts reading the SoundFont and the sound output on another thread, so
    // that this slow part of opening leaves the program free meanwhile.
    // The next Open takes the result and answers exactly as it would have.
    void Prepare();
    // Drops a prepared synthesizer that no Open took, freeing the sound device.
    void Unprepare();

    // False when no SoundFont can be read or no sound output starts.
    bool Open() override;
    void Send(std::uint32_t packedMessage) override;
    void Close() override;
    // True once the sound output could not be opened again after its rest:
    // nothing sent since has been heard, and Problem says why.
    bool Lost() override;
    // True once a Prepare has finished; an Open without one reads the
    // SoundFont itself.
    bool ReadyToOpen() override;

    // Why the last Open failed, or why the output was lost, for the log.
    std::string Problem();

    // Whether the sound output is closed for quiet: the synthesizer stays
    // loaded, and the next message opens the output again before it plays.
    bool Resting();

  private:
    struct Started {
        std::unique_ptr<FluidSynth> synth;
        _fluid_audio_driver_t* driver = nullptr;
        std::string problem;
    };
    static Started Start(const std::vector<std::filesystem::path>& soundFonts,
                         const FluidLibrary* fluid);
    void Wake();
    void StartWatch();
    void StopWatch();
    void Watch();

    std::vector<std::filesystem::path> soundFonts_;
    const FluidLibrary* fluid_;
    std::chrono::milliseconds restAfter_;
    std::future<Started> prepared_;
    std::unique_ptr<FluidSynth> synth_;
    _fluid_audio_driver_t* driver_ = nullptr;
    std::string problem_;

    // A silent output still renders silence hundreds of times a second, and
    // keeps the sound server busy: a watcher closes it once nothing sounds.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread watcher_;
    bool watching_ = false;
    bool resting_ = false;
    bool lost_ = false;
    std::chrono::steady_clock::time_point lastSent_;
};

}  // namespace tavlo::audio
