// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the General MIDI SoundFont of the built-in synthesizer lies.

#include <filesystem>
#include <optional>
#include <vector>

namespace tavlo::audio {

// The file name a user may put beside the program to choose another sound.
inline constexpr const char* kOwnSoundFontName = "Tavlo.sf2";

// In the order tried: the program folder's own file, then the small GM
// SoundFont that Tavlo's packages install, then the distribution's default
// and the other common ones.
std::vector<std::filesystem::path> SoundFontCandidates(const std::filesystem::path& programFolder);

// The first candidate that is a readable regular file.
std::optional<std::filesystem::path> FindSoundFont(
    const std::vector<std::filesystem::path>& candidates);

}  // namespace tavlo::audio
