// SPDX-License-Identifier: GPL-3.0-or-later
// Random fingerings on instruments of three to six strings, every capo and
// match mode: the scan must not fail and must list what a plain reading of
// the naming rules lists, written here the long way (twelve booleans per set,
// no masks, names built from LookupIntervalNote).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "state/chord_scan.h"
#include "state/chords_file.h"
#include "state/fingering_ops.h"
#include "state/messages.h"
#include "theory/note_names.h"
#include "theory/pitch_names.h"

namespace tavlo::test {
namespace {

using Names = std::vector<std::string>;

// Builds the expected scan list the long way. Pitch classes are read in string order, and the
// first sounding string is taken as the bass, whatever its actual pitch.
Names ReferenceScan(const Tavlo& tavlo) {
    const Instrument& instrument = tavlo.instruments.Current();
    const auto& notes =
        instrument.Tunings[static_cast<std::size_t>(tavlo.instruments.CurrentTuning)].Notes;
    const ChordLibrary& library = tavlo.chords;
    const int mode = tavlo.scan.ScanMatchMode;
    std::vector<int> sounding;
    for (int s = 0; s < instrument.StringCount; ++s) {
        int fret = tavlo.fingering.Fret[static_cast<std::size_t>(s)];
        if (fret >= 0) sounding.push_back((notes[static_cast<std::size_t>(s)] + fret) % 12);
    }
    // With nothing sounding, the bass is 0, but the distinct check below returns an empty list
    // first.
    int bass = sounding.empty() ? 0 : sounding[0];
    int distinct = 0;
    for (std::size_t i = 0; i < sounding.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j) seen = seen || sounding[j] == sounding[i];
        if (!seen) ++distinct;
    }
    Names names;
    // One distinct pitch class, or none, lists no names.
    if (distinct <= 1) return names;
    bool found = false;
    // Sizes run from the distinct count up to six tones. Only mode 2 goes on past the first size
    // that fits. With under three distinct classes, only the exact size is tried.
    for (int n = distinct; n <= 6; ++n) {
        if (found && mode != 2) break;
        if (distinct < 3 && n > distinct) break;
        // Roots start at the bass and rise by semitones, for example bass 7 tries 7, 8, …, 6. Mode
        // 3 tries the bass alone as root.
        for (int r = 0; r < (mode == 3 ? 1 : 12); ++r) {
            int root = (bass + r) % 12;
            std::string rootName = LookupNoteName(root);
            bool set[12] = {};
            // Each set entry is an interval above the root: pitch 0 over root 7 gives (0 - 7 + 12)
            // % 12 = 5.
            for (int pitch : sounding) set[(pitch - root + 12) % 12] = true;
            for (int k = 0; k < library.ChordCount; ++k) {
                const ChordRecord& type = library.Chords[static_cast<std::size_t>(k)];
                if (type.IntervalCount < n) continue;
                // The break assumes the library is ordered by IntervalCount, so types larger than
                // n come after every type of size n.
                if (type.IntervalCount > n) break;
                bool fits = true;
                for (std::size_t x = 0; x < 12; ++x) {
                    // Mode 0 needs the sounding set to equal the type's pitch classes exactly.
                    // Other modes need only every sounding class to lie in the type.
                    if (mode == 0 ? type.PitchClasses[x] != set[x]
                                  : set[x] && !type.PitchClasses[x]) {
                        fits = false;
                    }
                }
                if (!fits) continue;
                found = true;
                // Once the list holds 101 names, further fits are not listed, though found is
                // still set.
                if (names.size() == 101) continue;
                std::string bassText;
                // The bass suffix names the type's interval that lands on the bass. It is left
                // empty when the bass is the root or BassMode is 1.
                for (std::size_t j = 0; j < 6; ++j) {
                    if (type.Semitones[j] < 0 || (type.Semitones[j] + root) % 12 != bass) continue;
                    bassText = bass == root || tavlo.scan.BassMode == 1
                                   ? ""
                                   : " (" +
                                         LookupIntervalNote(type.Intervals[j], rootName,
                                                            tavlo.scan.EnharmonicEquivalents) +
                                         ")";
                }
                names.push_back(rootName + type.Name + bassText);
            }
        }
    }
    return names;
}

class ScanOracle : public AnalysisTest {
  protected:
    // Appends an instrument at InstrumentCount with 17 frets and one tuning, so that 4- and
    // 5-string instruments join the library's own.
    void AddInstrument(const std::string& name, int strings, std::array<int, 7> notes) {
        Instrument& instrument =
            tavlo.instruments
                .Instruments[static_cast<std::size_t>(tavlo.instruments.InstrumentCount++)];
        instrument.Name = name;
        instrument.StringCount = strings;
        instrument.FretCount = 17;
        instrument.TuningCount = 1;
        instrument.Tunings[0].Name = "t";
        instrument.Tunings[0].Notes = notes;
    }

    // Each round draws instrument, capo, match mode, bass mode, enharmonic flag and window state.
    // It then fingers random frets and may apply one shift or capo change before comparing the
    // scan with ReferenceScan. The fixed seed makes every round repeatable.
    void Exercise(unsigned seed, int rounds) {
        AddInstrument("Four", 4, {7, 0, 4, 9, 0, 0, 0});
        AddInstrument("Five", 5, {7, 2, 7, 11, 2, 0, 0});
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int round = 0; round < rounds; ++round) {
            tavlo.instruments.CurrentInstrument = pick(0, tavlo.instruments.InstrumentCount - 1);
            tavlo.instruments.CurrentTuning = 0;
            tavlo.instruments.CurrentCapo = pick(0, 12);
            tavlo.scan.ScanMatchMode = pick(0, 3);
            tavlo.scan.BassMode = pick(0, 1);
            tavlo.scan.EnharmonicEquivalents = pick(0, 1) == 1;
            tavlo.windows.DiagramWindowOpen = pick(0, 1) == 1;
            for (std::size_t s = 0; s < 6; ++s) {
                int fret = pick(-2, 17);
                // Any fret below the capo, including every negative draw, is muted.
                tavlo.fingering.Fret[s] = fret < tavlo.instruments.CurrentCapo ? -1 : fret;
            }
            switch (pick(0, 3)) {
                case 0:
                    ChordUp(tavlo);
                    break;
                case 1:
                    ChordDown(tavlo);
                    break;
                case 2:
                    ChangeCapo(tavlo, pick(0, 12));
                    break;
                default:
                    break;
            }
            ScanChord(tavlo);
            ASSERT_EQ(ResultNames(), ReferenceScan(tavlo)) << "round " << round;
            // The selection must be a valid index when there are results; it may be -1 when there
            // are none.
            ASSERT_GE(tavlo.scan.SelectedScanResult, tavlo.scan.ScanResultCount > 0 ? 0 : -1);
            // The trailing click and result choice are checked only by not failing; the next round
            // overwrites every fret anyway.
            FingerString(tavlo, pick(0, 5), pick(0, 17), MouseButton::Left);
            if (tavlo.scan.ScanResultCount > 0) {
                OnScanResultChosen(tavlo, pick(0, tavlo.scan.ScanResultCount - 1));
            }
        }
    }
};

TEST_F(ScanOracle, SmallLibrary) {
    Exercise(7, 3000);
}

// Same exercise on the delivered Chords.dat, which is loaded after the message table exists and
// must hold over 50 types.
TEST_F(ScanOracle, DeliveredLibrary) {
    CreateMessageTable(tavlo);
    fixture.dir.CopyDelivered("Chords.dat");
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    ASSERT_GT(tavlo.chords.ChordCount, 50);
    Exercise(11, 3000);
}

}  // namespace
}  // namespace tavlo::test
