// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A state object on a temporary program folder with the delivered libraries
// loaded, for reading, writing and opening chord files.

#include <gtest/gtest.h>

#include <string>

#include "core/library/golden.h"
#include "library/chords_text.h"
#include "library/instruments_text.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"
#include "theory/intervals.h"

namespace tavlo::test {

inline constexpr const char* kHeader = "[Chord File Format (cff) v2.0]";

class ChordFileTest : public ::testing::Test {
  protected:
    ChordFileTest() {
        tavlo.app.ChordFileHeader = kHeader;
        tavlo.messages.MessageShowFlags.fill(true);
        CreateMessageTable(tavlo);
    }

    // The delivered instruments and chord types, guitar in standard tuning.
    void LoadDeliveredLibraries() {
        fixture.dir.CopyDelivered("Chords.dat");
        fixture.dir.CopyDelivered("Instrums.dat");
        ASSERT_TRUE(ChordsFile(tavlo, 1));
        ASSERT_TRUE(InstrumentsFile(tavlo, 1));
    }

    std::string Path(const std::string& name) const { return fixture.dir.file(name).string(); }

    // Libraries as their files would hold them, to see that nothing changed.
    std::string LibraryTexts() const {
        return FormatInstrumentsText(tavlo.instruments) + FormatChordsText(tavlo.chords);
    }

    std::vector<std::string> MessageErrors() const {
        std::vector<std::string> errors;
        for (const auto& dialog : fixture.prompts.dialogs) errors.push_back(dialog.errorText);
        return errors;
    }

    TavloFixture fixture;
    Tavlo& tavlo = fixture.tavlo;
};

}  // namespace tavlo::test
