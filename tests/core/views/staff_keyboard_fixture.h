// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The views fixture with every window closed, no template and the chord named
// after each grip; for the keyboard, notation and options.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/chord_scan.h"
#include "views_fixture.h"

namespace tavlo::test {

// Semitone of each open string of a guitar in standard tuning: E A D G B E.
inline constexpr std::array<int, 6> kOpenGuitar = {4, 9, 14, 19, 23, 28};

class StaffKeyboardTest : public ViewsTest {
  protected:
    StaffKeyboardTest() {
        ChooseInstrument("Guitar");  // in standard tuning
        tavlo.instruments.CurrentCapo = 0;
        tavlo.windows = WindowState{};
        tavlo.scan.EnharmonicEquivalents = false;
        tavlo.scan.ScanMatchMode = 0;
        tavlo.scan.BassMode = 0;
        tavlo.tmpl.TemplateMode = 1;  // no template
    }

    void UseInstrument(std::string_view name, int tuning = 0) { ChooseInstrument(name, tuning); }

    // Then the chord is named, so every played string carries its note name.
    void Finger(std::string_view frets) {
        ViewsTest::Finger(frets);
        ScanChord(tavlo);
        Calls().clear();
    }

    std::vector<std::string> NoteNames() const {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < 6; ++s) {
            if (tavlo.fingering.Fret[s] >= 0) names.push_back(tavlo.fingering.NoteName[s].str());
        }
        return names;
    }

    std::vector<std::string>& Calls() { return ViewCalls(); }
};

}  // namespace tavlo::test
