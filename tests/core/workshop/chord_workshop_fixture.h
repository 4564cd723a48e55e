// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord workshop on a started Tavlo whose chord library is replaced by a
// short one that can be worked out on paper.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "library/chord_sort.h"
#include "library/chord_workshop_panels.h"
#include "state/chord_workshop.h"
#include "theory/intervals.h"
#include "workshop_fixture.h"

namespace tavlo::test {

// One chord type as a test writes it: a suffix name, a description, and six interval names where
// "" marks an unused slot.
struct ChordTypeRow {
    const char* name;
    const char* description;
    std::array<const char*, 6> intervals;
};

// Nine types in an unsorted order. SetUp sorts them after adding, so tests must find a type with
// ChordIndex rather than by its place in this list.
inline const std::vector<ChordTypeRow>& SmallLibrary() {
    static const std::vector<ChordTypeRow> rows = {
        {"5", "power chord", {"1", "5", "", "", "", ""}},
        {"", "major", {"1", "3", "5", "", "", ""}},
        {"m", "minor", {"1", "b3", "5", "", "", ""}},
        {"sus4", "suspended fourth", {"1", "4", "5", "", "", ""}},
        {"dim", "diminished", {"1", "b3", "b5", "", "", ""}},
        {"maj7", "major seventh", {"1", "3", "5", "7", "", ""}},
        {"7", "dominant seventh", {"1", "3", "5", "b7", "", ""}},
        {"m7", "minor seventh", {"1", "b3", "5", "b7", "", ""}},
        {"9", "dominant ninth", {"1", "3", "5", "b7", "9", ""}},
    };
    return rows;
}

// Degree names by semitone position, "" where the mode has none.
using ModeRow = std::array<const char*, 12>;
// Each ModeRow maps twelve semitone positions above the key to a degree name, or to "" where the
// mode has no note.
inline constexpr ModeRow kIonian = {"1", "", "2", "", "3", "4", "", "5", "", "6", "", "7"};
inline constexpr ModeRow kDorian = {"1", "", "2", "b3", "", "4", "", "5", "", "6", "b7", ""};
inline constexpr ModeRow kLydian = {"1", "", "2", "", "3", "", "#4", "5", "", "6", "", "7"};
inline constexpr ModeRow kAeolian = {"1", "", "2", "b3", "", "4", "", "5", "b6", "", "b7", ""};
// Degrees 1, b3, b5 and bb7 at semitones 0, 3, 6 and 9.
inline constexpr ModeRow kDiminishedSeventh = {"1",  "", "", "b3",  "", "",
                                               "b5", "", "", "bb7", "", ""};

// Writes into the slot at ChordCount and resets it to a default record, so nothing from an earlier
// type lingers there. It copies the six names into the seven-slot Intervals, derives the type from
// them, and then increments the count. It does not sort.
inline void AddChordTypeRow(ChordLibrary& library, const ChordTypeRow& row) {
    ChordRecord& type = library.Chords[static_cast<std::size_t>(library.ChordCount)];
    type = ChordRecord{};
    type.Name = row.name;
    type.Description = row.description;
    for (std::size_t k = 0; k < 6; ++k) type.Intervals[k] = row.intervals[k];
    DeriveChordType(library, library.ChordCount++);
}

// The Tag is the first three characters of the name. Each degree name is turned into semitones
// with LookupIntervalSemitones.
inline void AddModeRow(ChordLibrary& library, const std::string& name, const ModeRow& degrees) {
    Mode& mode = library.Modes[static_cast<std::size_t>(library.ModeCount++)];
    mode.Tag = name.substr(0, 3);
    mode.Name = name;
    for (std::size_t p = 0; p < 12; ++p) {
        mode.Intervals[p] = degrees[p];
        mode.Semitones[p] = LookupIntervalSemitones(degrees[p]);
    }
}

// The values follow the order of the AddModeRow calls in SetUp, so each one is the index of its
// mode in Modes.
enum ModeIndex { kIonianMode, kDorianMode, kLydianMode, kAeolianMode, kDiminishedMode };

class ChordWorkshopTest : public StartedTavloTest {
  protected:
    ChordWorkshop ws;
    ScriptedChordNamePrompt names;

    // Replaces the started program's library with the nine small types and five modes, then sorts
    // it. After the sort, index 1 is the major type, so the template starts as C major on C. The
    // workshop opens last, and the view log is cleared so each test sees only its own calls.
    void SetUp() override {
        StartedTavloTest::SetUp();
        ChordLibrary& library = tavlo.chords;
        library.ChordCount = 0;
        library.ModeCount = 0;
        for (const ChordTypeRow& row : SmallLibrary()) AddChordTypeRow(library, row);
        AddModeRow(library, "Major", kIonian);
        AddModeRow(library, "Dorian", kDorian);
        AddModeRow(library, "Lydian", kLydian);
        AddModeRow(library, "Aeolian", kAeolian);
        AddModeRow(library, "Diminished seventh", kDiminishedSeventh);
        SortChords(library);
        tavlo.tmpl.TemplateKey = 0;
        tavlo.tmpl.TemplateModeIndex = kIonianMode;
        tavlo.tmpl.Template.Root = 0;
        tavlo.tmpl.Template.ChordIndex = 1;
        OpenChordWorkshop(tavlo, ws);
        ViewCalls().clear();
    }

    // Captions of count consecutive interval panels starting at panel from.
    std::vector<std::string> Captions(int from, int count) const {
        std::vector<std::string> captions;
        for (int n = from; n < from + count; ++n) {
            captions.push_back(ws.intervalPanels[static_cast<std::size_t>(n)].caption);
        }
        return captions;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const WorkshopGridRow& row : ws.rows) names.push_back(row.name);
        return names;
    }
    // Linear search by name that returns -1 when the name is absent. Sorts and removals move types
    // around, so tests look up an index afresh instead of keeping one.
    int ChordIndex(std::string_view name) const {
        for (int c = 0; c < tavlo.chords.ChordCount; ++c) {
            if (tavlo.chords.Chords[static_cast<std::size_t>(c)].Name == name) return c;
        }
        return -1;
    }
    // Clicks each panel in the order given. Clicking a marked panel again unmarks it.
    void Mark(std::initializer_list<int> panels) {
        for (int n : panels) OnIntervalPanelClicked(tavlo, ws, n);
    }
    // Chooses the first grid row whose shown name matches. If there is none, it records a
    // non-fatal failure and chooses nothing.
    void ChooseRow(std::string_view name) {
        for (std::size_t r = 0; r < ws.rows.size(); ++r) {
            if (ws.rows[r].name == name) return OnGridRowChosen(ws, static_cast<int>(r));
        }
        ADD_FAILURE() << "no row " << name;
    }
};

}  // namespace tavlo::test
