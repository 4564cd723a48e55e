// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --wav: the fingering sounded through the built-in synthesizer
// into a WAV file, the way a click on the chord chart sounds it.

#include <filesystem>
#include <string>
#include <vector>

#include "app/name/options.h"

namespace tavlo {
struct Tavlo;
}

namespace tavlo::name {

// Renders the fingering that `tavlo` holds and writes the file. Returns the
// problem, or an empty text. The file is written whole or not at all.
std::string RenderWav(Tavlo& tavlo, const NamerOptions& options,
                      const std::vector<std::filesystem::path>& soundFonts);

}  // namespace tavlo::name
