// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/voicings_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "files/options.h"
#include "library/chord_sort.h"
#include "state/chord_template.h"
#include "state/current_strings.h"
#include "state/fingering_ops.h"
#include "state/toolbar_handlers.h"
#include "state/voicings_display.h"
#include "views/voicings_layout.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

// Only the first stringCount entries are taken, so a four-string grip gives four frets and the
// unused tail of the array is never compared.
std::vector<int> Frets(const Voicing& v) {
    return {v.frets.begin(), v.frets.begin() + v.stringCount};
}

class VoicingsWindowTest : public ViewsTest {
  protected:
    // The view calls are cleared after loading, so later checks see only calls made by the test's
    // own steps.
    void Open() {
        OnVoicingsWindowLoaded(tavlo);
        ViewCalls().clear();
    }
    void Type(const std::string& text) { OnVoicingsChordTyped(tavlo, text); }
    const std::vector<Voicing>& Grips() const { return tavlo.voicings.grips; }
    std::string Option(const char* key) const {
        const std::string* value = FindOption(tavlo.options, key);
        return value != nullptr ? *value : "<none>";
    }
    // The pitch classes a grip sounds, from the current neck.
    std::set<int> Sounding(const Voicing& v) const {
        std::set<int> notes;
        // Muted strings (negative fret) are skipped; each fretted or open string adds its pitch
        // class once.
        for (int s = 0; s < v.stringCount; ++s) {
            const int fret = v.frets[static_cast<std::size_t>(s)];
            if (fret >= 0) notes.insert(StringPitchClass(tavlo, s, fret));
        }
        return notes;
    }
    // The pitch class of the lowest pitch: an open string may sound below a
    // fretted lower string (xx9067 has its G below the B).
    int LowestSounding(const Voicing& v) const {
        // Absolute pitches (open pitch plus fret) are compared, not pitch classes. If every string
        // is muted, lowest stays -1 and the result is -1.
        int lowest = -1;
        for (int s = 0; s < v.stringCount; ++s) {
            const auto slot = static_cast<std::size_t>(s);
            if (v.frets[slot] < 0) continue;
            const int pitch = tavlo.fingering.OpenPitch[slot] + v.frets[slot];
            if (lowest < 0 || pitch < lowest) lowest = pitch;
        }
        return lowest < 0 ? -1 : Modulo12(lowest);
    }
};

// Opening with no typed text takes the template chord, C here, and puts the open C first; it
// redraws once and stores the window as open.
TEST_F(VoicingsWindowTest, OpeningShowsTheGripsOfTheTemplateChord) {
    OnVoicingsWindowLoaded(tavlo);

    const VoicingsState& v = tavlo.voicings;
    EXPECT_TRUE(v.WindowOpen);
    EXPECT_EQ(v.chordText, "C");
    ASSERT_FALSE(Grips().empty());
    EXPECT_EQ(Frets(Grips()[0]), (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    EXPECT_EQ(v.page, 0);
    EXPECT_EQ(ViewCalls(), (CallList{"UpdateVoicings"}));
    EXPECT_EQ(Option(kVoicingsWindowOpenKey), "1");
    EXPECT_EQ(v.spanList.items,
              (std::vector<std::string>{"3 frets", "4 frets", "5 frets", "6 frets"}));
    // The span list starts at 3 frets, so item 1 is the 4-fret span.
    EXPECT_EQ(v.spanList.selected, 1);
    EXPECT_EQ(VoicingsHeading(tavlo), "C: " + std::to_string(Grips().size()) + " grips");
}

TEST_F(VoicingsWindowTest, TypedChordsListEachGripOnceWithNoNoteOutsideTheChord) {
    Open();
    struct Case {
        const char* typed;
        std::set<int> chordNotes;
    };
    // Pitch classes count from C = 0: F#m7b5 is F# 6, A 9, C 0, E 4. The cases cover names,
    // spelled notes, a slash chord, a note in brackets and "-" for minor.
    const Case cases[] = {
        {"C", {0, 4, 7}},         {"Cmaj7", {0, 4, 7, 11}},
        {"F#m7b5", {6, 9, 0, 4}}, {"C E G Bb", {0, 4, 7, 10}},
        {"D/F#", {2, 6, 9}},      {"G13", {7, 11, 2, 5, 9, 0, 4}},
        {"C (E)", {0, 4, 7}},     {"Bb-7", {10, 1, 5, 8}},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        EXPECT_TRUE(tavlo.voicings.error.empty()) << c.typed << ": " << tavlo.voicings.error;
        EXPECT_EQ(tavlo.voicings.chordName, c.typed);
        ASSERT_FALSE(Grips().empty()) << c.typed;
        std::set<std::vector<int>> seen;
        for (const Voicing& grip : Grips()) {
            // Inserting a fret list that is already in the set returns false, which flags a
            // duplicate grip.
            EXPECT_TRUE(seen.insert(Frets(grip)).second)
                << c.typed << ": " << VoicingFretsText(grip) << " listed twice";
            for (int note : Sounding(grip)) {
                EXPECT_TRUE(c.chordNotes.contains(note))
                    << c.typed << ": " << VoicingFretsText(grip) << " sounds " << note;
            }
        }
    }
    // A slash chord also fixes the bass: every D/F# grip has F# (6) as its lowest pitch.
    Type("D/F#");
    for (const Voicing& grip : Grips()) EXPECT_EQ(LowestSounding(grip), 6) << "F# in the bass";
}

// The heading names what the typed text was read as, when that is not the
// text itself; the template chord and Tavlo's own names stand alone.
TEST_F(VoicingsWindowTest, TheHeadingNamesWhatWasFound) {
    Open();
    // The heading reads "typed: found name, N grips". When what was found is the typed text
    // itself, only "typed: " comes before the count. Spelled notes that match no chord type are
    // listed together with the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"C E G Bb", "C E G Bb: C7, "},
        {"CM7", "CM7: Cmaj7, "},
        {"Cmaj7", "Cmaj7: "},
        {"A13sus4 (G)", "A13sus4 (G): "},
        {"C7b9#9", "C7b9#9: C E G Bb Db D# (no chord type of Chords.dat has these notes), "},
    };
    for (const auto& [typed, start] : cases) {
        Type(typed);
        const std::string grips = std::to_string(Grips().size()) + " grips";
        EXPECT_EQ(VoicingsHeading(tavlo), start + grips);
    }
    // Clearing the field returns the heading to the template chord.
    Type("");
    EXPECT_EQ(VoicingsHeading(tavlo), "C: " + std::to_string(Grips().size()) + " grips");
}

TEST_F(VoicingsWindowTest, AnUnreadableNameShowsWhyAndKeepsTheGripsShown) {
    Open();
    Type("Cmaj7");
    // The grips are copied by value before the bad name is typed, so the comparison below cannot
    // see a changed list.
    const std::vector<Voicing> before = Grips();
    ViewCalls().clear();

    Type("H7");

    // The error is found by substring. The grips and the heading stay on the last good chord, one
    // redraw still happens, and no dialog is raised.
    EXPECT_NE(tavlo.voicings.error.find("\"H7\" is not a chord name"), std::string::npos)
        << tavlo.voicings.error;
    EXPECT_EQ(tavlo.voicings.chordText, "H7") << "the field keeps what was typed";
    EXPECT_EQ(Grips(), before);
    EXPECT_EQ(VoicingsHeading(tavlo).rfind("Cmaj7: ", 0), 0u) << "the heading names the grips";
    EXPECT_EQ(ViewCalls(), (CallList{"UpdateVoicings"}));
    EXPECT_TRUE(fixture.prompts.questions.empty()) << "no dialog";

    Type("Am");
    EXPECT_TRUE(tavlo.voicings.error.empty()) << "a good name clears the error";
}

TEST_F(VoicingsWindowTest, AnEmptyFieldGoesBackToTheTemplateChord) {
    Open();
    Type("Gm7");
    // A field holding only blanks counts as empty.
    Type("  ");
    EXPECT_EQ(tavlo.voicings.chordText, "C");
    EXPECT_EQ(Frets(Grips()[0]), (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    EXPECT_TRUE(tavlo.voicings.error.empty());
}

TEST_F(VoicingsWindowTest, PagesStayWithinTheList) {
    Open();
    const int pages = VoicingPageCount(static_cast<int>(Grips().size()));
    // The paging steps below need more than two pages.
    ASSERT_GT(pages, 2);
    EXPECT_FALSE(VoicingsHasPreviousPage(tavlo));
    // Stepping back from page 0 changes nothing and redraws nothing.
    OnVoicingsPage(tavlo, -1);
    EXPECT_TRUE(ViewCalls().empty()) << "no page before the first";

    OnVoicingsPage(tavlo, 1);
    EXPECT_EQ(tavlo.voicings.page, 1);
    EXPECT_EQ(VoicingsPageText(tavlo), "Page 2 of " + std::to_string(pages));
    EXPECT_EQ(ViewCalls(), (CallList{"UpdateVoicings"}));

    // Stepping past the end stops on the last page, pages - 1.
    for (int i = 0; i < pages + 3; ++i) OnVoicingsPage(tavlo, 1);
    EXPECT_EQ(tavlo.voicings.page, pages - 1);
    EXPECT_FALSE(VoicingsHasNextPage(tavlo));
    EXPECT_TRUE(VoicingsHasPreviousPage(tavlo));

    // Typing another chord resets the page to 0.
    Type("Am");
    EXPECT_EQ(tavlo.voicings.page, 0) << "another chord starts on its first page";
}

TEST_F(VoicingsWindowTest, TheSpanOptionNarrowsTheGripsAndIsKept) {
    Open();
    const std::size_t wide = Grips().size();
    // List item 0 is a 3-fret span; it bounds every grip's span, lowers the count and is stored as
    // the option "3".
    OnVoicingsSpanChosen(tavlo, 0);
    EXPECT_EQ(tavlo.voicings.span, 3);
    EXPECT_LT(Grips().size(), wide);
    for (const Voicing& grip : Grips()) EXPECT_LE(grip.span, 3) << VoicingFretsText(grip);
    EXPECT_EQ(Option(kVoicingsSpanKey), "3");

    // Item 7 is beyond the four-entry list, so the span stays at 3.
    OnVoicingsSpanChosen(tavlo, 7);
    EXPECT_EQ(tavlo.voicings.span, 3) << "no such entry";
}

TEST_F(VoicingsWindowTest, RootInBassKeepsOnlyGripsWithTheRootLowest) {
    Open();
    Type("G7");
    const std::size_t any = Grips().size();
    // With G7 the root is G (7). Turning the filter on drops grips with another lowest note;
    // turning it off restores the full count.
    OnVoicingsRootInBassClicked(tavlo, true);
    EXPECT_LT(Grips().size(), any);
    for (const Voicing& grip : Grips())
        EXPECT_EQ(LowestSounding(grip), 7) << VoicingFretsText(grip);
    EXPECT_EQ(Option(kVoicingsRootInBassKey), "1");
    OnVoicingsRootInBassClicked(tavlo, false);
    EXPECT_EQ(Grips().size(), any);
}

TEST_F(VoicingsWindowTest, AChosenGripIsFingeredScannedAndEveryViewFollows) {
    Open();
    Type("C");
    ViewCalls().clear();

    // Choosing a grip writes its frets, scans them (finding C) and redraws each view in the listed
    // order, with the voicings window last.
    OnVoicingChosen(tavlo, 0);

    EXPECT_EQ(std::vector<int>(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + 6),
              (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    ASSERT_GE(tavlo.scan.SelectedScanResult, 0);
    EXPECT_EQ(tavlo.scan.ScanResults[0].Name, "C");
    EXPECT_EQ(ViewCalls(),
              (CallList{"UpdateFingering(-1)", "UpdateFingerboard", "UpdateChordDiagram",
                        "UpdateNotation", "UpdateKeyboardFingering", "UpdateVoicings"}));
    // Only the grip whose frets match the fingering counts as fingered now.
    EXPECT_TRUE(IsFingeredNow(tavlo, Grips()[0]));
    EXPECT_FALSE(IsFingeredNow(tavlo, Grips()[1]));
    EXPECT_EQ(tavlo.voicings.chordText, "C") << "the window keeps its chord";
}

TEST_F(VoicingsWindowTest, APressOnACellFingersTheGripOfThatPage) {
    Open();
    OnVoicingsPage(tavlo, 1);
    // Cell 3 on page 1 is grip 12 + 3 = 15 of the list.
    OnVoicingCellPressed(tavlo, 3);
    EXPECT_TRUE(IsFingeredNow(tavlo, Grips()[kVoicingsPerPage + 3]));

    // Cells past the end of the last page and presses beside the charts do nothing.
    for (int i = 0; i < 100; ++i) OnVoicingsPage(tavlo, 1);
    const int shown = VoicingsOnPage(tavlo.voicings.page, static_cast<int>(Grips().size()));
    const auto fingered = tavlo.fingering.Fret;
    ViewCalls().clear();
    // On the last page, cell number shown is the first empty cell; it exists only when the page is
    // not full.
    if (shown < kVoicingsPerPage) OnVoicingCellPressed(tavlo, shown);
    OnVoicingCellPressed(tavlo, -1);
    // Grip index grips.size() is one past the end, so none of these presses changes the frets or
    // redraws.
    OnVoicingChosen(tavlo, static_cast<int>(Grips().size()));
    EXPECT_EQ(tavlo.fingering.Fret, fingered);
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(VoicingsWindowTest, FollowsTheTemplateChordAsItChanges) {
    tavlo.windows.DiagramWindowOpen = true;
    // The template chord list is built before the window opens; G7 is then chosen by its text, and
    // its grips sound only G B D F (7, 11, 2, 5).
    UpdateTemplateChordList(tavlo);
    Open();
    const std::vector<std::string>& items = tavlo.tmpl.chordList.items;
    const auto g = std::find(items.begin(), items.end(), "G7");
    ASSERT_NE(g, items.end());

    OnTemplateChordChosen(tavlo, static_cast<int>(g - items.begin()));

    EXPECT_EQ(tavlo.voicings.chordText, "G7");
    EXPECT_EQ(tavlo.voicings.chordName, "G7");
    for (const Voicing& grip : Grips()) {
        for (int note : Sounding(grip)) EXPECT_TRUE(std::set<int>({7, 11, 2, 5}).contains(note));
    }
    EXPECT_NE(std::find(ViewCalls().begin(), ViewCalls().end(), "UpdateVoicings"),
              ViewCalls().end());
}

// The chord workshop may change the template's chord type where it stands:
// same root, same index, other notes. The grips follow the notes.
TEST_F(VoicingsWindowTest, FollowsATemplateTypeChangedInPlace) {
    Open();
    ASSERT_EQ(tavlo.voicings.chordText, "C");
    const int index = tavlo.tmpl.Template.ChordIndex;
    ChordRecord& type = tavlo.chords.Chords[static_cast<std::size_t>(index)];
    // Item 3 of the template's chord type becomes "7" and the type is derived again at the same
    // index; the grips must then sound only C E G B, and at least one grip must include the B.
    type.Intervals[3] = "7";
    DeriveChordType(tavlo.chords, index);

    FollowTemplateChord(tavlo);

    bool someGripHasTheSeventh = false;
    for (const Voicing& grip : Grips()) {
        const std::set<int> notes = Sounding(grip);
        for (int note : notes) EXPECT_TRUE(std::set<int>({0, 4, 7, 11}).contains(note));
        someGripHasTheSeventh = someGripHasTheSeventh || notes.contains(11);
    }
    EXPECT_TRUE(someGripHasTheSeventh);
    EXPECT_NE(std::find(ViewCalls().begin(), ViewCalls().end(), "UpdateVoicings"),
              ViewCalls().end());
}

TEST_F(VoicingsWindowTest, ATypedChordStaysWhileTheFingeringChanges) {
    Open();
    Type("Bbmaj7");
    // The address of the grip buffer is kept, and an unchanged address after the fingering change
    // is taken to mean the list was not rebuilt.
    const Voicing* before = Grips().data();
    ViewCalls().clear();
    FingerString(tavlo, 1, 3, MouseButton::Left);  // runs the template update
    EXPECT_EQ(std::find(ViewCalls().begin(), ViewCalls().end(), "UpdateVoicings"),
              ViewCalls().end())
        << "nothing the window shows has changed";
    EXPECT_EQ(Grips().data(), before) << "the grips were not worked out again";
    // Choosing a grip from a typed chord keeps the typed name rather than the scanned one.
    OnVoicingChosen(tavlo, 2);
    EXPECT_EQ(tavlo.voicings.chordName, "Bbmaj7");
}

TEST_F(VoicingsWindowTest, FollowsTheCapoTuningAndInstrument) {
    Open();
    ViewCalls().clear();
    // With capo 2 every fretted string sits at fret 2 or above, yet every grip still sounds only C
    // E G.
    OnCapoChosen(tavlo, 2);
    EXPECT_EQ(ViewCalls().back(), "UpdateVoicings");
    for (const Voicing& grip : Grips()) {
        for (int s = 0; s < grip.stringCount; ++s) {
            const int fret = grip.frets[static_cast<std::size_t>(s)];
            EXPECT_TRUE(fret == -1 || fret >= 2) << VoicingFretsText(grip);
        }
    }
    for (const Voicing& grip : Grips()) {
        for (int note : Sounding(grip)) {
            EXPECT_TRUE(std::set<int>({0, 4, 7}).contains(note)) << VoicingFretsText(grip);
        }
    }
    // Removing the capo brings the open C back to the top of the list.
    OnCapoChosen(tavlo, 0);
    EXPECT_EQ(Frets(Grips()[0]), (std::vector<int>{-1, 3, 2, 0, 1, 0}));

    int ukulele = -1;
    // The first instrument with four strings is used; after the switch every grip has four
    // strings.
    for (int i = 0; i < tavlo.instruments.InstrumentCount; ++i) {
        if (tavlo.instruments.Instruments[static_cast<std::size_t>(i)].StringCount == 4) {
            ukulele = i;
            break;
        }
    }
    ASSERT_GE(ukulele, 0);
    OnInstrumentChosen(tavlo, ukulele);
    ASSERT_FALSE(Grips().empty());
    for (const Voicing& grip : Grips()) EXPECT_EQ(grip.stringCount, 4);
}

TEST_F(VoicingsWindowTest, WhileClosedNothingIsWorkedOutOrRedrawn) {
    // While the voicings window is closed, capo and template changes neither work out grips nor
    // redraw it; opening it later picks up template item 1.
    tavlo.windows.DiagramWindowOpen = true;
    UpdateTemplateChordList(tavlo);
    OnCapoChosen(tavlo, 3);
    OnTemplateChordChosen(tavlo, 1);
    EXPECT_TRUE(Grips().empty());
    EXPECT_EQ(std::find(ViewCalls().begin(), ViewCalls().end(), "UpdateVoicings"),
              ViewCalls().end());
    OnVoicingsWindowLoaded(tavlo);
    EXPECT_EQ(tavlo.voicings.chordText, tavlo.tmpl.chordList.items[1]);
    EXPECT_FALSE(Grips().empty());
}

TEST_F(VoicingsWindowTest, OptionsAreReadWithFallbacksAndWrittenBack) {
    struct Case {
        const char* span;
        int expected;
    };
    // A span of "9" (out of range) or "wide" (not a number) falls back to 4; the list item is
    // always span - 3.
    for (const Case& c : {Case{"5", 5}, Case{"9", 4}, Case{"wide", 4}, Case{"3", 3}}) {
        tavlo.options.entries = {{kVoicingsWindowOpenKey, "1"},
                                 {kVoicingsLeftKey, "4500"},
                                 {kVoicingsTopKey, "-300"},
                                 {kVoicingsSpanKey, c.span},
                                 {kVoicingsRootInBassKey, "1"}};
        ReadVoicingsOptions(tavlo);
        EXPECT_EQ(tavlo.voicings.span, c.expected) << c.span;
        EXPECT_EQ(tavlo.voicings.spanList.selected, c.expected - 3);
    }
    // Left and top are taken as stored, even when they are large or negative.
    EXPECT_TRUE(tavlo.voicings.WindowOpen);
    EXPECT_EQ(tavlo.voicings.Left, 4500);
    EXPECT_EQ(tavlo.voicings.Top, -300);
    EXPECT_TRUE(tavlo.voicings.rootInBass);

    OnVoicingsWindowLoaded(tavlo);
    // The position is written back as whole numbers (1234.4 becomes "1234"), and the span keeps
    // the value of the last case, "3".
    OnVoicingsWindowUnloaded(tavlo, 1234.4f, 567);
    EXPECT_FALSE(tavlo.voicings.WindowOpen);
    EXPECT_EQ(Option(kVoicingsWindowOpenKey), "0");
    EXPECT_EQ(Option(kVoicingsLeftKey), "1234");
    EXPECT_EQ(Option(kVoicingsTopKey), "567");
    EXPECT_EQ(Option(kVoicingsSpanKey), "3");
}

TEST_F(VoicingsWindowTest, ChartsShowTheGripTitledWithItsFrets) {
    Open();
    const ChartInput open = VoicingChartInput(tavlo, Grips()[0]);
    // The title is the fret text: one character a string with "x" for muted when every fret is a
    // single digit.
    EXPECT_EQ(open.title, "x32010");
    EXPECT_EQ(open.stringCount, 6);
    EXPECT_EQ(open.frets, (std::array<int, 6>{-1, 3, 2, 0, 1, 0}));
    EXPECT_TRUE(open.startAtLowestFret);
    EXPECT_EQ(ComputeChartValues(open).baseFret, 0) << "the open C is drawn from the nut";

    Voicing high = Grips()[0];
    high.frets = {8, 10, 10, 9, 8, 8};
    high.span = 3;
    const ChartInput up = VoicingChartInput(tavlo, high);
    // For 8 10 10 9 8 8 the base fret is 7, so fret 8 fills the first row, and the chart carries
    // the label " 8". Two-digit frets give a space-separated title.
    EXPECT_EQ(ComputeChartValues(up).baseFret, 7) << "the barre at 8 fills the first row";
    bool numbered = false;
    for (const ChartElement& e : DrawChordChart(up)) {
        if (const auto* text = std::get_if<ChartText>(&e)) numbered |= text->text == " 8";
    }
    EXPECT_TRUE(numbered) << "a chart up the neck carries its fret number";
    EXPECT_EQ(up.title, "8 10 10 9 8 8");

    // Every grip of the widest span fits its chart: no "finger cracker" in the list.
    OnVoicingsSpanChosen(tavlo, 3);
    Type("Cmaj9");
    for (const Voicing& grip : Grips()) {
        EXPECT_TRUE(ComputeChartValues(VoicingChartInput(tavlo, grip)).fits)
            << VoicingFretsText(grip);
    }
}

TEST_F(VoicingsWindowTest, TheExportedPageHoldsTheGripsOnScreenUnderTheChord) {
    Open();
    Type("C");
    OnVoicingsPage(tavlo, 1);
    const int grips = static_cast<int>(Grips().size());
    ASSERT_GT(grips, 2 * kVoicingsPerPage);
    tavlo.player.LeftHanded = true;
    // Page index 1 is shown as "page 2". The sheet holds the 12 grips on screen, starting with
    // grip 12, and follows the player's left-handed setting.
    const ChartSheet sheet = VoicingsPageSheet(tavlo);
    EXPECT_EQ(sheet.heading, "C: " + std::to_string(grips) + " grips, page 2 of " +
                                 std::to_string(VoicingPageCount(grips)));
    ASSERT_EQ(sheet.charts.size(), static_cast<std::size_t>(kVoicingsPerPage));
    EXPECT_EQ(sheet.charts[0].title, VoicingFretsText(Grips()[kVoicingsPerPage]));
    EXPECT_TRUE(sheet.charts[0].leftHanded) << "exports are mirrored too";
}

}  // namespace
}  // namespace tavlo::test
