// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord workshop's calculations: which intervals a mode offers above its
// key, the notes of its scale, and which chord types fit the marked panels.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "library/chord_record.h"

namespace tavlo {

inline constexpr int kIntervalPanels = 24;
inline constexpr int kScalePanels = 12;

struct WorkshopPanel {
    std::string caption;
    bool available = false;  // only available panels react and take part in the list
    bool marked = false;
};

// The name an octave higher: sign kept, degree + 7 ("b3" -> "b10", "bb7" -> "bb14").
std::string CompoundIntervalName(std::string_view simple);

// Captions and availability of the 24 interval panels for a mode; no marks.
std::array<WorkshopPanel, kIntervalPanels> IntervalPanelsFor(const Mode& mode, bool showAllChords);

// Captions and availability of the 12 scale panels, notes spelled from the key.
std::array<WorkshopPanel, kScalePanels> ScalePanelsFor(const Mode& mode, int key,
                                                       bool showAllChords, bool enharmonic);

struct ListedChord {
    int chord;   // index into Chords
    int degree;  // semitones of the row's root above the key
};

// The chord types the grid lists, degree by degree: each holds every marked
// interval seen from the degree and, in the scale list, lies in the scale.
std::vector<ListedChord> ListChordTypes(const ChordLibrary& library,
                                        const std::array<WorkshopPanel, kIntervalPanels>& panels,
                                        const std::array<WorkshopPanel, kScalePanels>& scale,
                                        bool showAllChords);

// The interval names of the marked panels, lowest first, with their panels.
struct MarkedInterval {
    int panel;
    std::string name;
};
std::vector<MarkedInterval> MarkedIntervals(
    const std::array<WorkshopPanel, kIntervalPanels>& panels);

}  // namespace tavlo
