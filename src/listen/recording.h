// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording read from a sound file (WAV, FLAC, Ogg, ... as libsndfile
// reads them), mixed down to one channel.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::listen {

inline constexpr int kLowestSampleRate = 8'000;
inline constexpr int kHighestSampleRate = 96'000;
inline constexpr int kMostChannels = 8;
// A strum lasts seconds; anything much longer is not what a user meant to name.
inline constexpr int kLongestRecordingSeconds = 60;
// 60 s of 96 kHz stereo in 32-bit samples is 46 MB; this leaves room for
// headers and tags without reading a huge or endless file into memory.
inline constexpr std::uintmax_t kLargestFileBytes = 64u * 1024u * 1024u;

struct Recording {
    std::vector<float> samples;  // one channel, full scale at 1
    int sampleRate = 0;
    std::string problem;  // not empty: nothing was read, and why
};

// Reads a whole sound file given as its bytes.
Recording ReadRecording(std::string_view bytes);

// Reads the file, refusing one larger than kLargestFileBytes before reading all of it.
Recording ReadRecordingFile(const std::filesystem::path& path);

}  // namespace tavlo::listen
