// SPDX-License-Identifier: GPL-3.0-or-later
// The "8va" boxes of the instrument workshop's tune mode, and marks that
// follow their tunings through renames, deletions, the save and a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/options.h"
#include "library/octave_marks.h"
#include "octave_fixture.h"
#include "state/instrument_workshop.h"

namespace tavlo::test {
namespace {

constexpr int kGuitar = 0;
// An index into the delivered Instrums.dat, so these tests depend on that file's order.
constexpr int kUkulele = 3;  // the delivered Instrums.dat's fourth instrument

// Finds the tuning by name in the live library, so it sees only what the workshop has committed.
// When the lookup fails it records a failure and returns an empty static Tuning so callers can go
// on reading. The reference points into the library and holds only until the library changes.
const Tuning& TuningNamed(const Tavlo& tavlo, const std::string& instrument,
                          const std::string& tuning) {
    static const Tuning kNone{};
    const auto place = FindTuningPlace(tavlo.instruments, instrument, tuning);
    if (!place) {
        ADD_FAILURE() << "no tuning " << instrument << " / " << tuning;
        return kNone;
    }
    const Instrument& named =
        tavlo.instruments.Instruments[static_cast<std::size_t>(place->instrument)];
    return named.Tunings[static_cast<std::size_t>(place->tuning)];
}

// Copies only the first strings' marks, since Octaves has room for more strings than the
// instrument has.
std::vector<int> Marks(const Tuning& tuning, int strings) {
    return {tuning.Octaves.begin(), tuning.Octaves.begin() + strings};
}

TEST_F(OctaveMarksTest, TuneModeShowsTicksAndSaveKeepsThem) {
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, kUkulele);
    OnTune(ws);
    // Tune mode loads the tuning's marks into TuneOctaves, the values its boxes show.
    EXPECT_EQ(Marks(ws.ShownTuning(), 4), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ws.TuneOctaves[0], 1);
    // The third argument is the box's new checked state; a box past the instrument's last string
    // changes nothing.
    OnOctaveMarkClicked(ws, 0, false);
    OnOctaveMarkClicked(ws, 3, true);
    OnOctaveMarkClicked(ws, 4, true);  // the ukulele has no fifth string
    EXPECT_EQ(ws.TuneOctaves, (std::array<int, kMaxStrings>{0, 0, 0, 1, 0, 0}));
    // Cancel in tune mode returns false, keeping the workshop open, and drops the tune-mode edits,
    // so the shown tuning keeps its mark.
    EXPECT_FALSE(OnInstrumentWorkshopCancel(tavlo, ws));  // leaves tune mode only
    EXPECT_EQ(Marks(ws.ShownTuning(), 4), (std::vector<int>{1, 0, 0, 0}));

    OnTune(ws);
    OnOctaveMarkClicked(ws, 0, false);
    // The first Exit leaves tune mode and keeps the edits in the workshop's copy; the second,
    // answered Yes, closes the workshop and writes them to the library.
    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));  // "Save"
    EXPECT_EQ(Marks(ws.ShownTuning(), 4), (std::vector<int>{0, 0, 0, 0}));
    // The library changes with "OK" only.
    EXPECT_EQ(Marks(TuningNamed(tavlo, "Ukulele", "Standard"), 4), (std::vector<int>{1, 0, 0, 0}));
    f.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
    EXPECT_EQ(Marks(TuningNamed(tavlo, "Ukulele", "Standard"), 4), (std::vector<int>{0, 0, 0, 0}));
    // A tuning with no raised string writes no mark line at all.
    for (const std::string& line : OptionList(tavlo.options, kOctaveMarksKey)) {
        EXPECT_NE(line.rfind("Ukulele\tStandard\t", 0), 0u) << line;
    }
    // The current tuning sounds by the library at once.
    EXPECT_EQ(tavlo.instruments.CurrentInstrument, kUkulele);
    // Closing the workshop recomputes the current tuning's pitches, so the first string's G is
    // back at 7.
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 7);
}

TEST_F(OctaveMarksTest, ABoxTickedAgainKeepsTwoOctaves) {
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, 8);  // Banjo (5 strings), Open G
    ASSERT_EQ(ws.Shown().Name, "Banjo (5 strings)");
    OnTune(ws);
    // The banjo's drone comes in raised two octaves and is captioned 15ma.
    EXPECT_EQ(ws.TuneOctaves[0], 2);
    EXPECT_EQ(OctaveMarkCaption(ws.TuneOctaves[0]), "15ma");
    // Ticking a box that is already ticked keeps its two octaves; only unticking, which clears it,
    // and then ticking again gives one octave.
    OnOctaveMarkClicked(ws, 0, true);
    EXPECT_EQ(ws.TuneOctaves[0], 2);
    OnOctaveMarkClicked(ws, 0, false);
    OnOctaveMarkClicked(ws, 0, true);
    EXPECT_EQ(ws.TuneOctaves[0], 1);
    EXPECT_EQ(OctaveMarkCaption(ws.TuneOctaves[0]), "8va");
}

TEST(OctaveMarksRestart, MarksFollowRenamesAndDeletionsThroughTheSave) {
    TavloFixture first;
    NoWindowsShell shell;
    CopyDeliveredDataWithMarks(first.dir);
    StartOn(first, shell);
    Tavlo& tavlo = first.tavlo;

    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, kUkulele);
    // Renames the Ukulele and its Standard tuning; both names must be accepted before the deletion
    // below.
    ASSERT_TRUE(CheckInstrumentName(tavlo, ws, "Soprano ukulele"));
    ASSERT_TRUE(CheckTuningName(tavlo, ws, "Re-entrant C"));
    OnWorkshopTuningChosen(tavlo, ws, 1);  // D tuning, marked too
    first.prompts.answers = {Answer::Yes};
    // The Yes answers the deletion prompt; the mark line for D tuning goes with the tuning.
    OnDeleteTuning(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, kGuitar);
    OnTune(ws);
    // Index 5 is the guitar's sixth string, raised one octave.
    OnOctaveMarkClicked(ws, 5, true);
    OnInstrumentWorkshopExit(tavlo, ws);  // "Save"
    first.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));

    const std::vector<std::string> lines = OptionList(tavlo.options, kOctaveMarksKey);
    // The guitar's new line comes first, then the renamed ukulele's.
    EXPECT_EQ(lines.front(), "Guitar\tStandard\t000001");
    EXPECT_EQ(lines[1], "Soprano ukulele\tRe-entrant C\t1000");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Ukulele\t"), std::string::npos) << line;
        EXPECT_EQ(line.find("D tuning"), std::string::npos) << line;
    }

    TavloFixture second;
    // SaveAndStartAgain asserts inside a helper, where a fatal failure returns only from that
    // helper, so the test checks for one and stops.
    SaveAndStartAgain(first, shell, second);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Marks(TuningNamed(second.tavlo, "Soprano ukulele", "Re-entrant C"), 4),
              (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Marks(TuningNamed(second.tavlo, "Guitar", "Standard"), 6),
              (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Marks(TuningNamed(second.tavlo, "Banjo (5 strings)", "Open G"), 5),
              (std::vector<int>{2, 0, 0, 0, 0}));
    // Every line saved fits a tuning after the restart, so nothing is left unapplied and the
    // options hold exactly the lines saved.
    EXPECT_TRUE(second.tavlo.octaveMarks.unapplied.empty());
    EXPECT_EQ(OptionList(second.tavlo.options, kOctaveMarksKey), lines);
}

}  // namespace
}  // namespace tavlo::test
