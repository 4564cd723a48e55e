// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which finger holds which string: the hand a chord book draws under its
// dots. Fingers 1 (index) to 4 (little finger) each press one fret; a finger
// laid flat across neighbouring strings at its fret is a barre. Optionally
// the thumb, wrapped over the neck, presses the lowest string.
//
// What a hand can hold:
// - a barre holds every string of its run at its fret; a string fretted
//   higher inside the run is pressed by another finger above it, a muted
//   string under it is damped by it (1x3231 for F6), an open string stops
//   it: the barre would fret it (103211 has no barre at fret 1);
// - the fingers lie in order along the neck: a higher finger never presses
//   a lower fret, and at one fret the lower finger takes the lower string;
// - two fingers at one fret leave room between them for at most the next
//   finger, one fret higher (xx0232 for D: 1 and 2 at fret 2, 3 between
//   them at fret 3); x10331 would need the middle finger to reach past two
//   fingers two frets up;
// - only the index finger lies under other fingers: a barre by another
//   finger lies above the index and holds nothing fretted higher;
// - fingers n apart reach at most n + 1 frets apart (1 and 4: five frets);
// - four fingers, and the thumb on the lowest string within a fret of the
//   lowest finger, when asked for.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "library/instrument.h"

namespace tavlo {

inline constexpr int kThumb = 5;  // the finger number of the thumb

struct HandOptions {
    bool thumb = false;  // the thumb may press the lowest string

    bool operator==(const HandOptions&) const = default;
};

struct HandFingering {
    // Per string, lowest first: 0 for none (muted or open), 1 to 4, kThumb.
    std::array<std::int8_t, kMaxStrings> fingers{};
    std::int8_t pressing = 0;  // fingers down, a barre counted once, the thumb counted
    bool barreAbove = false;   // a barre above the lowest fretted fret
    std::int8_t effort = 0;    // how far from the plainest hand; the least is chosen

    bool operator==(const HandFingering&) const = default;
};

// The plainest fingering of a grip (frets from the capo or nut: -1 muted,
// 0 open), or none when no hand can hold it. Strings past kMaxStrings are
// not fingered.
std::optional<HandFingering> FingerGrip(std::span<const int> frets,
                                        const HandOptions& options = {});

// "x32010" for a fingering: x muted, 0 open, the finger number, T the thumb.
std::string FingeringText(const HandFingering& fingering, std::span<const int> frets);

}  // namespace tavlo
