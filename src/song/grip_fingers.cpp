// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/grip_fingers.h"

#include <algorithm>

#include "analysis/voicing_fingers.h"

namespace tavlo {

// A string at or below the capo, including muted -1 and open 0, is not fretted and gets finger 0.
std::vector<int> GripFingers(std::span<const int> frets, int capo) {
    std::vector<int> fingers(frets.size(), 0);
    std::vector<std::size_t> fretted;
    int lowest = 0;
    for (std::size_t s = 0; s < frets.size(); ++s) {
        if (frets[s] <= capo) continue;
        fretted.push_back(s);
        lowest = lowest == 0 ? frets[s] : std::min(lowest, frets[s]);
    }
    int next = 1;
    // A barre is laid only when the fretted strings outnumber kMaxFingers.
    if (static_cast<int>(fretted.size()) > kMaxFingers) {
        // The barre: every string at the lowest fret takes the index.
        for (const std::size_t s : fretted) {
            if (frets[s] == lowest) fingers[s] = 1;
        }
        next = 2;
    }
    // The stable sort keeps lower strings first at equal frets. For x32010 with no capo, strings
    // 4, 2 and 1 take fingers 1, 2 and 3.
    std::stable_sort(fretted.begin(), fretted.end(),
                     [&](std::size_t a, std::size_t b) { return frets[a] < frets[b]; });
    for (const std::size_t s : fretted) {
        if (fingers[s] != 0) continue;
        // Fingers stop at kMaxFingers, so any notes beyond that share the last finger.
        fingers[s] = std::min(next++, kMaxFingers);
    }
    return fingers;
}

}  // namespace tavlo
