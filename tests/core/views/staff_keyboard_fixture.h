#pragma once
// A Tavlo with the delivered libraries and the workspace's guitar in standard
// tuning, recording its view calls; for the keyboard, notation and options.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/chord_scan.h"
#include "core/tavlo.h"
#include "files/workspace_file.h"
#include "library/chords_file.h"
#include "library/instruments_file.h"
#include "support/app_dir.h"
#include "theory/intervals.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo::test {

// Semitone of each open string of a guitar in standard tuning: E A D G B E.
inline constexpr std::array<int, 6> kOpenGuitar = {4, 9, 14, 19, 23, 28};

class StaffKeyboardTest : public ::testing::Test {
  protected:
    StaffKeyboardTest() {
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
        tavlo.instruments.CurrentInstrument = 0;  // Guitar
        tavlo.instruments.CurrentTuning = 0;      // Standard
        tavlo.instruments.CurrentCapo = 0;
        EXPECT_TRUE(InstrumentsFile(tavlo, 1));
        tavlo.windows = WindowState{};
        tavlo.scan.EnharmonicEquivalents = false;
        tavlo.scan.ScanMatchMode = 0;
        tavlo.scan.BassMode = 0;
        tavlo.tmpl.TemplateMode = 1;  // no template
    }

    void UseInstrument(std::string_view name, int tuning = 0) {
        for (int i = 0; i < tavlo.instruments.InstrumentCount; ++i) {
            if (tavlo.instruments.Instruments[static_cast<std::size_t>(i)].Name == name) {
                tavlo.instruments.CurrentInstrument = i;
                tavlo.instruments.CurrentTuning = tuning;
                UpdateOpenStringPitches(tavlo);
                return;
            }
        }
        ADD_FAILURE() << "no instrument " << name;
    }

    // Frets from the first string, one character each ("x32010"), "x" = muted;
    // then the chord is named, so every played string carries its note name.
    void Finger(std::string_view frets) {
        for (std::size_t s = 0; s < 6; ++s) {
            char c = s < frets.size() ? frets[s] : 'x';
            tavlo.fingering.Fret[s] = c == 'x' ? -1 : c - '0';
        }
        ScanChord(tavlo);
        Calls().clear();
    }

    std::vector<std::string> NoteNames() const {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < 6; ++s) {
            if (tavlo.fingering.Fret[s] >= 0) names.push_back(tavlo.fingering.NoteName[s]);
        }
        return names;
    }

    std::vector<std::string>& Calls() { return fixture.views.calls; }

    TavloFixture fixture;
    Tavlo& tavlo = fixture.tavlo;
};

}  // namespace tavlo::test
