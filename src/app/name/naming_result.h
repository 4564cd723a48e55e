// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tavlo-name reports for one fingering, in the texts the core built.

#include <string>
#include <vector>

namespace tavlo::name {

struct NamedChord {
    std::string name;
    std::string description;
    int root = -1;        // pitch class, C = 0
    int chordIndex = -1;  // chord type in the chords file, in listing order
};

struct NamingResult {
    std::vector<NamedChord> results;
    int selected = -1;  // index into results, -1 when nothing fits
    std::string status;
    std::string missing;
    std::vector<std::string> noteNames;  // per string, empty where not played
};

}  // namespace tavlo::name
