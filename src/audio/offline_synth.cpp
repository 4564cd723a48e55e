// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/offline_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "audio/fluid_library.h"

namespace tavlo::audio {

namespace {

// Render hands the library at most 512 frames per call, so a request of 1000 frames is written as
// 512 and then 488.
constexpr int kBlockFrames = 512;
constexpr int kSilenceWindowMs = 50;
constexpr int kSilenceLevel = 3;  // of 32767: about -80 dB

// Integer division truncates, so 50 ms is exactly 2205 frames but 1 ms is 44 frames rather than
// 44.1.
std::int64_t FramesOf(std::int64_t ms) {
    return ms * kSampleRate / 1000;
}

}  // namespace

OfflineSynth::OfflineSynth(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

OfflineSynth::~OfflineSynth() = default;

bool OfflineSynth::Open() {
    if (!synth_) synth_ = FluidSynth::Create(soundFont_, problem_);
    return synth_ != nullptr;
}

void OfflineSynth::Send(std::uint32_t packedMessage) {
    if (synth_) synth_->Play(UnpackShortMessage(packedMessage));
}

void OfflineSynth::Close() {
    synth_.reset();
}

std::int64_t OfflineSynth::MonotonicMs() {
    // Truncates toward zero: 2205 frames read as 50 ms, and 44 frames still read as 0 ms.
    return Frames() * 1000 / kSampleRate;
}

void OfflineSynth::WaitMs(int ms) {
    if (ms <= 0) return;
    // Whole milliseconds from the start, so many short waits add up exactly.
    const std::int64_t target = FramesOf(MonotonicMs() + ms);
    // At 44 frames the clock reads 0 ms, so a 1 ms wait targets frame 44 and the difference is 0.
    // Rendering at least one frame makes every positive wait move the clock forward.
    Render(std::max<std::int64_t>(target - Frames(), 1));
}

void OfflineSynth::Render(std::int64_t frames) {
    if (frames <= 0) return;
    const std::size_t start = samples_.size();
    // The new room is zero-filled before any synthesis, so without a loaded synthesizer the clock
    // still advances over silence.
    samples_.resize(start + static_cast<std::size_t>(frames) * kRenderChannels, 0);
    if (!synth_) return;
    for (std::int64_t done = 0; done < frames; done += kBlockFrames) {
        const int block = static_cast<int>(std::min<std::int64_t>(kBlockFrames, frames - done));
        // Frames are interleaved, two samples each: left goes to offset 0 and right to offset 1,
        // both with stride 2 from the block's first frame.
        std::int16_t* out = samples_.data() + start + static_cast<std::size_t>(done) * 2;
        synth_->Library().fluid_synth_write_s16(synth_->Synth(), block, out, 0, 2, out, 1, 2);
    }
}

void OfflineSynth::RenderUntilSilent(int maxMs) {
    const std::int64_t window = FramesOf(kSilenceWindowMs);
    // The limit is checked only between whole 2205-frame windows. A maxMs of 120 (5292 frames)
    // therefore renders three windows (150 ms), and a maxMs of 0 or less renders nothing.
    for (std::int64_t rendered = 0; rendered < FramesOf(maxMs); rendered += window) {
        Render(window);
        // Render has just appended window frames, so the vector holds at least that many samples
        // pairs to look back over.
        auto last = samples_.end() - window * kRenderChannels;
        const bool silent = std::all_of(last, samples_.end(), [](std::int16_t sample) {
            return std::abs(static_cast<int>(sample)) <= kSilenceLevel;
        });
        if (silent) return;
    }
}

}  // namespace tavlo::audio
