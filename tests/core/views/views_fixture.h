// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Tavlo with the delivered data files read as at start-up: a guitar in
// standard tuning, the delivered chord library, template C major.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "state/workspace_file.h"
#include "support/app_dir.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo::test {

class ViewsTest : public ::testing::Test {
  protected:
    // Each test gets a fresh copy of the three delivered files in the fixture directory, and the
    // constructor reads them in order: workspace, lookup tables, chord library, instruments.
    ViewsTest() {
        for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) {
            fixture.dir.CopyDelivered(name);
        }
        EXPECT_TRUE(WorkspaceFile(tavlo, 1));
        CreateNoteLookupTable(tavlo);
        CreateScaleLookupTable(tavlo);
        CreateIntervalLookupTable(tavlo);
        CreateIntervalTable(tavlo);
        CreateIntervalSortTable(tavlo);
        EXPECT_TRUE(ChordsFile(tavlo, 1));
        EXPECT_TRUE(InstrumentsFile(tavlo, 1));
        // Every string starts muted (-1), so a test fingers only the strings it needs.
        tavlo.fingering.Fret.fill(-1);
        // Both view windows start closed; a test that needs one open sets its flag itself.
        tavlo.windows.FingerboardWindowOpen = false;
        tavlo.windows.DiagramWindowOpen = false;
    }

    // Frets from the first string, one character each ("x32010"), "x" = muted.
    void Finger(std::string_view frets) {
        // All six slots are always written, so a shorter string mutes the rest: "355" gives 3, 5,
        // 5, -1, -1, -1. Each fret is one digit, so frets above 9 cannot be written here.
        for (std::size_t s = 0; s < 6; ++s) {
            const char c = s < frets.size() ? frets[s] : 'x';
            tavlo.fingering.Fret[s] = c == 'x' ? -1 : c - '0';
        }
    }
    // The name must match exactly; on a miss the test gets a non-fatal failure and the instrument
    // stays as it was.
    void ChooseInstrument(std::string_view name, int tuning = 0) {
        for (int i = 0; i < tavlo.instruments.InstrumentCount; ++i) {
            if (tavlo.instruments.Instruments[static_cast<std::size_t>(i)].Name == name) {
                tavlo.instruments.CurrentInstrument = i;
                tavlo.instruments.CurrentTuning = tuning;
                // Open pitches are worked out again after the change, so sounding notes follow the
                // new instrument and tuning.
                UpdateOpenStringPitches(tavlo);
                return;
            }
        }
        ADD_FAILURE() << "no instrument " << name;
    }
    std::vector<std::string>& ViewCalls() { return fixture.views.calls; }

    TavloFixture fixture;
    // Declared after fixture, so it is initialised only once fixture exists.
    Tavlo& tavlo = fixture.tavlo;
};

}  // namespace tavlo::test
