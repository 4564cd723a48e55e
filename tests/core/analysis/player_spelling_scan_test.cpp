// SPDX-License-Identifier: GPL-3.0-or-later
// Names spelled as players write them: the scan, the status line, the
// strings and the template, with the option on and off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "files/options.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/player_options.h"

namespace tavlo::test {
namespace {

// Fixture whose Scan opens the diagram window, fingers the shape and runs ScanChord. Each test
// therefore reads the status text, the selection and the string names the window sees.
class PlayerSpellingTest : public AnalysisTest {
  protected:
    void Scan(const char* frets) {
        OpenDiagramWindow();
        Finger(frets);
        ScanChord(tavlo);
    }
    // Gives "-" for a muted string and otherwise that string's note name, for all six strings.
    std::vector<std::string> StringNames() const {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < 6; ++s) {
            names.push_back(tavlo.fingering.Fret[s] >= 0 ? tavlo.fingering.NoteName[s].str() : "-");
        }
        return names;
    }
};

using Names = std::vector<std::string>;

// With the option off, x13331 is spelled from A#: its third is C## and its fifth is E#, on the
// strings as well.
TEST_F(PlayerSpellingTest, OffTheSharpRootAndItsIntervalsStand) {
    Scan("x13331");
    EXPECT_EQ(tavlo.scan.statusText, "A# = A# major = A# C## E# ");
    EXPECT_EQ(StringNames(), (Names{"-", "A#", "E#", "A#", "C##", "E#"}));
}

// With the option on and no key set, the same shape becomes Bb D F. The D-in-the-bass shape is
// named Bb (D), and C# F G# becomes Db. Match mode 1 still spells the seventh from its root.
TEST_F(PlayerSpellingTest, OnALeadSheetInCWritesBbDF) {
    tavlo.player.PlayerSpelling = true;
    Scan("x13331");
    EXPECT_EQ(tavlo.scan.statusText, "Bb = Bb major = Bb D F ");
    EXPECT_EQ(StringNames(), (Names{"-", "Bb", "F", "Bb", "D", "F"}));
    Scan("x5333x");  // D F Bb D: the third in the bass
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "Bb (D)");
    Scan("x46664");  // C# F G#
    EXPECT_EQ(tavlo.scan.statusText, "Db = Db major = Db F Ab ");
    tavlo.scan.ScanMatchMode = 1;
    Scan("x3231x");  // the seventh spelled from its root, as before
    EXPECT_EQ(tavlo.scan.statusText, "C7 = C dominant seventh = C E G Bb ");
}

// Key 4 keeps the root A#, yet its third is written D rather than C##. Key 5 gives Bb. The second
// ScanChord proves that a key change alone respells, with no new fingering.
TEST_F(PlayerSpellingTest, TheRootFollowsTheTemplatesKey) {
    tavlo.player.PlayerSpelling = true;
    tavlo.tmpl.TemplateKey = 4;  // E major: its raised fourth is A#
    Scan("x13331");
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "A#");
    EXPECT_EQ(tavlo.scan.statusText, "A# = A# major = A# D E# ");
    tavlo.tmpl.TemplateKey = 5;  // F major: Bb
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "Bb");
}

// A typed root of 10 named A# overrides the default Bb, giving A# D E# as under key 4.
TEST_F(PlayerSpellingTest, ATypedRootKeepsItsSpelling) {
    tavlo.player.PlayerSpelling = true;
    tavlo.scan.typedRoot = 10;
    tavlo.scan.typedRootName = "A#";
    Scan("x13331");
    EXPECT_EQ(tavlo.scan.statusText, "A# = A# major = A# D E# ");
}

// A template chord on root 10 of the "" type is named and spelled Bb D F, like the scan.
TEST_F(PlayerSpellingTest, TheTemplateIsSpelledTheSameWay) {
    tavlo.player.PlayerSpelling = true;
    tavlo.tmpl.TemplateMode = 0;
    tavlo.tmpl.TemplateChordCount = 1;
    tavlo.tmpl.TemplateChordIndex = 0;
    tavlo.tmpl.TemplateChordList[0].Root = 10;
    tavlo.tmpl.TemplateChordList[0].ChordIndex = ChordTypeIndex(tavlo, "");
    UpdateChordTemplate(tavlo);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "Bb");
    EXPECT_EQ(tavlo.tmpl.Template.NoteNames[1], "D");
    EXPECT_EQ(tavlo.tmpl.Template.NoteNames[2], "F");
}

// Only the value "1" turns the option on; an absent entry, "0" or "maybe" leave it off.
// OnPlayerSpellingChosen respells the current status text at once and stores "1" or "0" in the
// options.
TEST_F(PlayerSpellingTest, TheOptionIsReadFromAndKeptInTheOptionsFile) {
    struct Case {
        std::vector<OptionEntry> entries;
        bool on;
    };
    const std::vector<Case> cases = {
        {{}, false},  // an older Tavlo.opt changes nothing
        {{{"PlayerSpelling", "0"}}, false},
        {{{"PlayerSpelling", "1"}}, true},
        {{{"PlayerSpelling", "maybe"}}, false},
    };
    for (const Case& c : cases) {
        tavlo.options.entries = c.entries;
        ReadPlayerOptions(tavlo);
        EXPECT_EQ(tavlo.player.PlayerSpelling, c.on);
    }
    tavlo.options.entries.clear();
    ReadPlayerOptions(tavlo);
    Scan("x13331");
    OnPlayerSpellingChosen(tavlo, true);
    EXPECT_EQ(tavlo.scan.statusText, "Bb = Bb major = Bb D F ");
    ASSERT_NE(FindOption(tavlo.options, "PlayerSpelling"), nullptr);
    EXPECT_EQ(*FindOption(tavlo.options, "PlayerSpelling"), "1");
    OnPlayerSpellingChosen(tavlo, false);
    EXPECT_EQ(tavlo.scan.statusText, "A# = A# major = A# C## E# ");
    EXPECT_EQ(*FindOption(tavlo.options, "PlayerSpelling"), "0");
}

}  // namespace
}  // namespace tavlo::test
