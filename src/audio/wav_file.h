// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit PCM WAV files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::audio {

// The whole file: the RIFF header, then the interleaved samples, little-endian.
std::string WavFileBytes(const std::vector<std::int16_t>& interleaved, int channels,
                         int sampleRate);

// Writes a temporary file beside the target and renames it over the target,
// so a failure never leaves half a file. Returns the problem, or nothing.
std::optional<std::string> SaveWavFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tavlo::audio
