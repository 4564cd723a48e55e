// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/chord_workshop_panels.h"

#include <algorithm>
#include <cstddef>

#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kOctave = 12;
constexpr int kCompoundStep = 7;  // a degree an octave up: 2 -> 9

// The octave, the tenth, the twelfth and the two fourteenths only double
// chord notes and are never offered.
bool NeverAvailable(int n) {
    return n == 12 || n == 16 || n == 19 || n == 22 || n == 23;
}

using Mask = std::array<bool, kOctave>;

}  // namespace

// Counts the leading '#' and 'b' signs, reads the digits after them as the degree, and appends
// degree + 7 to the signs: "#4" gives one sign and degree 4, so "#11". Anything after the digits
// is dropped, and a name with no digits after its signs reads as degree 0, giving the signs
// followed by "7".
std::string CompoundIntervalName(std::string_view simple) {
    std::size_t signs = 0;
    while (signs < simple.size() && (simple[signs] == '#' || simple[signs] == 'b')) ++signs;
    int degree = 0;
    for (std::size_t i = signs; i < simple.size() && simple[i] >= '0' && simple[i] <= '9'; ++i) {
        degree = degree * 10 + (simple[i] - '0');
    }
    return std::string(simple.substr(0, signs)) + std::to_string(degree + kCompoundStep);
}

// Each slot of the mode that meets a rule rewrites the panel, the last one
// deciding. Empty slots (-1) never name a panel: read as semitones they would
// offer a "7" on panel 11 in every mode without a major seventh.
std::array<WorkshopPanel, kIntervalPanels> IntervalPanelsFor(const Mode& mode, bool showAllChords) {
    // Value-initialised, so every panel starts with an empty caption, unavailable and unmarked;
    // panels that no rule below reaches stay that way.
    std::array<WorkshopPanel, kIntervalPanels> panels{};
    for (int n = 0; n < kIntervalPanels; ++n) {
        WorkshopPanel& panel = panels[static_cast<std::size_t>(n)];
        // These panels stay unavailable even in the list of all chords.
        if (NeverAvailable(n)) continue;
        for (std::size_t s = 0; s < kOctave; ++s) {
            const int semitones = mode.Semitones[s];
            // Panels 0..11 take the mode's own name for a slot with exactly n semitones.
            if (semitones >= 0 && semitones == n) {
                panel.caption = mode.Intervals[s];
                panel.available = true;
            } else if (semitones >= 0 && semitones == n - kOctave) {
                // Panels 12..23 answer a slot an octave lower: a "b3" slot at 3 semitones captions
                // panel 15 "b10".
                panel.caption = CompoundIntervalName(mode.Intervals[s]);
                panel.available = true;
            } else if (showAllChords) {
                panel.caption = IntervalTable()[static_cast<std::size_t>(n)];
                panel.available = true;
            }
        }
    }
    return panels;
}

std::array<WorkshopPanel, kScalePanels> ScalePanelsFor(const Mode& mode, int key,
                                                       bool showAllChords, bool enharmonic) {
    std::array<WorkshopPanel, kScalePanels> panels{};
    // The list of all chords has no scale: every scale panel stays empty and unavailable.
    if (showAllChords) return panels;
    const std::string keyName = LookupNoteName(key);
    for (int i = 0; i < kScalePanels; ++i) {
        for (std::size_t s = 0; s < kOctave; ++s) {
            const int semitones = mode.Semitones[s];
            // Semitones are folded onto one octave, so a slot above 11 lands on the same panel as
            // its simple interval; the break keeps the first slot's spelling.
            if (semitones < 0 || semitones % kOctave != i) continue;
            WorkshopPanel& panel = panels[static_cast<std::size_t>(i)];
            panel.caption = LookupIntervalNote(mode.Intervals[s], keyName, enharmonic);
            panel.available = true;
            break;
        }
    }
    return panels;
}

std::vector<ListedChord> ListChordTypes(const ChordLibrary& library,
                                        const std::array<WorkshopPanel, kIntervalPanels>& panels,
                                        const std::array<WorkshopPanel, kScalePanels>& scale,
                                        bool showAllChords) {
    std::vector<ListedChord> listed;
    const int count = std::min(library.ChordCount, kMaxChords);
    for (int i = 0; i < kScalePanels; ++i) {
        const WorkshopPanel& degree = scale[static_cast<std::size_t>(i)];
        // A row is built only for a marked, available degree. In the list of all chords the scale
        // panels are all unavailable, so degree 0, the key, is the only row.
        if (!(degree.available && degree.marked) && !(showAllChords && i == 0)) continue;
        // The panels seen from this degree's root.
        Mask scaleMask{};
        Mask selectedMask{};
        for (int n = 0; n < kIntervalPanels; ++n) {
            const WorkshopPanel& panel = panels[static_cast<std::size_t>(n)];
            if (!panel.available) continue;
            // The double modulo keeps p in 0..11 when n < i: panel 3 seen from degree 7 gives (3 -
            // 7) % 12 = -4, then (-4 + 12) % 12 = 8. Panel 15 from degree 7 also gives 8.
            const auto p = static_cast<std::size_t>(((n - i) % kOctave + kOctave) % kOctave);
            scaleMask[p] = true;
            if (panel.marked) selectedMask[p] = true;
        }
        for (int c = 0; c < count; ++c) {
            const ChordRecord& type = library.Chords[static_cast<std::size_t>(c)];
            bool fits = true;
            // A type fits when it holds every marked pitch class and, outside the list of all
            // chords, has no pitch class that an available panel does not offer from this root.
            for (std::size_t p = 0; p < kOctave && fits; ++p) {
                if (selectedMask[p] && !type.PitchClasses[p]) fits = false;
                if (!showAllChords && type.PitchClasses[p] && !scaleMask[p]) fits = false;
            }
            // A type can be listed once for each degree row it fits.
            if (fits) listed.push_back({c, i});
        }
    }
    return listed;
}

std::vector<MarkedInterval> MarkedIntervals(
    const std::array<WorkshopPanel, kIntervalPanels>& panels) {
    std::vector<MarkedInterval> marked;
    for (int n = 0; n < kIntervalPanels; ++n) {
        const WorkshopPanel& panel = panels[static_cast<std::size_t>(n)];
        // Panels are walked upward, so the result is lowest first. An unmarked caption is not
        // checked, and a marked panel that is unavailable carries an empty caption, which
        // ChordTypeFault replaces by the IntervalTable name before refusing it.
        if (panel.marked) marked.push_back({n, panel.caption});
    }
    return marked;
}

}  // namespace tavlo
