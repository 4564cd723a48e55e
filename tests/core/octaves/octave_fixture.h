// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Tavlo started on the delivered data files, the delivered octave marks
// (Tavlo.opt) among them, with helpers to pick a tuning and finger a grip.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/workshop/workshop_fixture.h"
#include "state/chord_scan.h"
#include "state/instruments_file.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"
#include "support/tuning_place.h"

namespace tavlo::test {

inline void CopyDeliveredDataWithMarks(const TempAppDir& dir) {
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat", "Tavlo.opt"}) {
        dir.CopyDelivered(name);
    }
}

// Quits the first Tavlo as the user does, saving everything, and starts the
// second on the files it saved.
inline void SaveAndStartAgain(TavloFixture& first, NoWindowsShell& shell, TavloFixture& second) {
    first.prompts.answers = {Answer::Yes};
    ASSERT_EQ(TavloExitProcedure(first.tavlo, shell), ExitAnswer::Close);
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat", "Tavlo.opt"}) {
        second.dir.Write(name, first.dir.Read(name));
    }
    StartOn(second, shell);
}

class OctaveMarksTest : public ::testing::Test {
  protected:
    TavloFixture f;
    NoWindowsShell shell;
    Tavlo& tavlo = f.tavlo;

    void SetUp() override {
        CopyDeliveredDataWithMarks(f.dir);
        StartOn(f, shell);
        // As tavlo-name names: no template, bass shown, flats and sharps mixed.
        tavlo.tmpl.TemplateMode = 1;
        tavlo.scan.BassMode = 0;
        tavlo.scan.EnharmonicEquivalents = false;
        tavlo.instruments.CurrentCapo = 0;
    }

    // Picks the tuning as the main window's lists do.
    void Use(std::string_view instrument, std::string_view tuning) {
        const auto place = FindTuningPlace(tavlo.instruments, instrument, tuning);
        if (!place) {
            ADD_FAILURE() << "no tuning " << instrument << " / " << tuning;
            return;
        }
        tavlo.instruments.CurrentInstrument = place->instrument;
        tavlo.instruments.CurrentTuning = place->tuning;
        UpdateOpenStringPitches(tavlo);
    }

    // Frets from the first string ("0003", "x32010"), then the scan.
    void Finger(std::string_view frets, int matchMode = 0) {
        tavlo.fingering.Fret.fill(-1);
        for (std::size_t s = 0; s < frets.size(); ++s) {
            tavlo.fingering.Fret[s] = frets[s] == 'x' ? -1 : frets[s] - '0';
        }
        tavlo.scan.ScanMatchMode = matchMode;
        tavlo.scan.SelectedScanResult = -1;
        ScanChord(tavlo);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < tavlo.scan.ScanResultCount; ++i) {
            names.push_back(tavlo.scan.ScanResults[static_cast<std::size_t>(i)].Name);
        }
        return names;
    }
    std::string FirstName() const {
        return tavlo.scan.ScanResultCount > 0 ? tavlo.scan.ScanResults[0].Name : "nothing";
    }
};

}  // namespace tavlo::test
