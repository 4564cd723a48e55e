// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small Tavlo built by hand: a guitar in standard tuning, a three-string
// instrument, and a short chord library whose results can be worked out on
// paper.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {

inline constexpr std::array<int, 6> kStandardGuitar = {4, 9, 2, 7, 11, 4};  // E A D G B E
inline constexpr std::array<int, 6> kDropD = {2, 9, 2, 7, 11, 4};           // D A D G B E

struct ChordTypeRow {
    const char* name;
    const char* description;
    std::array<const char*, 6> intervals;
};

// The test library, already in listing order (by size, then by intervals).
// It holds two types that sound one pitch class twice: "#11" on the "b5" and
// "12" on the "5".
inline const std::vector<ChordTypeRow>& SmallLibrary() {
    static const std::vector<ChordTypeRow> rows = {
        {"5", "power chord", {"1", "5", "", "", "", ""}},
        {"", "major", {"1", "3", "5", "", "", ""}},
        {"m", "minor", {"1", "b3", "5", "", "", ""}},
        {"sus4", "suspended fourth", {"1", "4", "5", "", "", ""}},
        {"6", "major sixth", {"1", "3", "5", "6", "", ""}},
        {"maj7", "major seventh", {"1", "3", "5", "7", "", ""}},
        {"7", "dominant seventh", {"1", "3", "5", "b7", "", ""}},
        {"(b5#11)", "flat fifth sharp eleventh", {"1", "3", "b5", "#11", "", ""}},
        {"m7", "minor seventh", {"1", "b3", "5", "b7", "", ""}},
        {"7(no3)", "seventh without third", {"1", "5", "b7", "12", "", ""}},
        {"9", "dominant ninth", {"1", "3", "5", "b7", "9", ""}},
        {"13", "dominant thirteenth", {"1", "3", "5", "b7", "9", "13"}},
    };
    return rows;
}

// Fills a chord type's derived fields from its interval names.
void AddChordType(ChordLibrary& library, const ChordTypeRow& row);
void AddMode(ChordLibrary& library, const std::string& name,
             const std::array<const char*, 12>& degrees);
int ChordTypeIndex(const Tavlo& tavlo, std::string_view name);

class AnalysisTest : public ::testing::Test {
  protected:
    AnalysisTest();

    // Frets from the first string, one character each ("x32010"), "x" = muted.
    void Finger(std::string_view frets);
    void FingerFrets(const std::vector<int>& frets);
    void SetTuning(const std::array<int, 6>& notes);
    std::vector<std::string> ResultNames() const;
    std::vector<std::string>& ViewCalls() { return fixture.views.calls; }
    void OpenDiagramWindow() { tavlo.windows.DiagramWindowOpen = true; }

    TavloFixture fixture;
    Tavlo& tavlo = fixture.tavlo;
};

}  // namespace tavlo::test
