// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the sound file reader and hears whatever it
// read: no input may crash, a refused file gives a reason and no samples,
// and a heard chord is always at least two notes with its bass among them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "listen/hearing.h"
#include "listen/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavlo::listen;
    const Recording recording =
        ReadRecording(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!recording.problem.empty()) {
        if (!recording.samples.empty()) std::abort();
        return 0;
    }
    if (recording.sampleRate < kLowestSampleRate || recording.sampleRate > kHighestSampleRate) {
        std::abort();
    }
    const HeardChord chord = HearChord(recording.samples, recording.sampleRate, NoteRange{});
    if (chord.heard) {
        if (chord.notes.size() < 2 || chord.keys.empty()) std::abort();
        if (std::find(chord.notes.begin(), chord.notes.end(), chord.bass) == chord.notes.end()) {
            std::abort();
        }
    }
    return 0;
}
