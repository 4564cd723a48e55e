// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_font.h"

#include <fstream>
#include <system_error>

namespace tavlo::audio {

std::vector<std::filesystem::path> SoundFontCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> candidates;
    if (!programFolder.empty()) candidates.push_back(programFolder / kOwnSoundFontName);
#if !defined(_WIN32)
    // TimGM6mb comes first: at 6 MB it keeps the program small. The others
    // serve where a user installed one of them instead.
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/soundfonts/default.sf2"}) {
        candidates.emplace_back(path);
    }
#endif
    return candidates;
}

std::optional<std::filesystem::path> FindSoundFont(
    const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        if (std::ifstream(candidate, std::ios::binary)) return candidate;
    }
    return std::nullopt;
}

}  // namespace tavlo::audio
