// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord workshop: browse the chord types against a key, a mode and a
// scale degree, sound them, add, change and remove them, and pick one as the
// chord template. Changes go into the chord table at each confirmed edit.
//
// The window owns a ChordWorkshop while it is open; each of its controls
// calls one handler below and then shows the state again.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/choice_list.h"
#include "library/chord_workshop_panels.h"

namespace tavlo {

struct Tavlo;

enum class ChordWorkshopState { Browse, Add, AddFromSelection, Modify };
// The "Show:" options.
enum class ShowOption { Intervals, ScaleNotes, EnharmonicNotes };

inline constexpr int kGridColumns = 8;
inline constexpr int kMaxChordNotes = 6;
inline constexpr int kWorkshopMaxChordTypes = 100;  // what the chords file can hold

struct WorkshopGridRow {
    std::string name;
    std::array<std::string, kMaxChordNotes> cells{};  // cell 0 is the root
};

struct ChordWorkshop {
    int WorkshopKey = 0;
    int WorkshopModeIndex = 0;
    int WorkshopDegree = 0;
    bool ShowAllChords = false;
    bool ShowIntervals = true;
    bool ShowEnharmonicNotes = false;
    ShowOption showOption = ShowOption::Intervals;
    ChordWorkshopState WorkshopState = ChordWorkshopState::Browse;
    int WorkshopChordIndex = 0;

    std::array<WorkshopPanel, kIntervalPanels> intervalPanels{};
    std::array<WorkshopPanel, kScalePanels> scalePanels{};

    // What the window shows.
    ChoiceList keyList;
    ChoiceList modeList;
    std::string scaleOptionCaption;
    std::string allOptionCaption;
    std::array<std::string, kGridColumns> headers{};
    std::vector<WorkshopGridRow> rows;
    // The chord type of each grid row in Browse, row 0 first; empty in the
    // edit states, whose one row is the chord being edited. Rebuilt with the
    // rows, so it never outlives a sort or a removal.
    std::vector<int> RowChord;
    int currentRow = -1;  // -1: no row
};

// Answers the chord name prompt: shows the name and description and takes
// back what the user typed.
class ChordNamePrompt {
  public:
    virtual ~ChordNamePrompt() = default;
    virtual void AskChordName(std::string& name, std::string& description) = 0;
};

std::string ChordWorkshopCaption(const ChordWorkshop& workshop);
std::string OkCaption(const ChordWorkshop& workshop);  // "Select" or "Save"
bool EditCommandsEnabled(const ChordWorkshop& workshop);
// The chord type listed in the current row, or nothing.
std::optional<int> CurrentRowChord(const ChordWorkshop& workshop);
// The degree whose root the rows, "Sound" and "Select" use: the all-chords
// list is built on the key itself.
int RootDegree(const ChordWorkshop& workshop);

void OpenChordWorkshop(Tavlo& tavlo, ChordWorkshop& workshop);

// The public updates of the window.
void UpdateIntervals(const Tavlo& tavlo, ChordWorkshop& workshop);
void UpdateScale(const Tavlo& tavlo, ChordWorkshop& workshop);
void UpdateShowChordCheck(const Tavlo& tavlo, ChordWorkshop& workshop);
void UpdateChordGrid(Tavlo& tavlo, ChordWorkshop& workshop);
void UpdateWorkshopState(ChordWorkshop& workshop);

void OnWorkshopKeyChosen(Tavlo& tavlo, ChordWorkshop& workshop, int index);
void OnWorkshopModeChosen(Tavlo& tavlo, ChordWorkshop& workshop, int index);
void OnListOptionChosen(Tavlo& tavlo, ChordWorkshop& workshop, bool showAllChords);
void OnShowOptionChosen(Tavlo& tavlo, ChordWorkshop& workshop, ShowOption option);
void OnScalePanelClicked(Tavlo& tavlo, ChordWorkshop& workshop, int i);
void OnIntervalPanelClicked(Tavlo& tavlo, ChordWorkshop& workshop, int n);
void OnGridRowChosen(ChordWorkshop& workshop, int row);

void OnChordWorkshopAdd(Tavlo& tavlo, ChordWorkshop& workshop);
void OnChordWorkshopModify(Tavlo& tavlo, ChordWorkshop& workshop);
void OnChordWorkshopRemove(Tavlo& tavlo, ChordWorkshop& workshop);
// "Select" or "Save", "Cancel", and the close box; true when the window closes.
bool OnChordWorkshopOk(Tavlo& tavlo, ChordWorkshop& workshop, ChordNamePrompt& prompt);
bool OnChordWorkshopCancel(Tavlo& tavlo, ChordWorkshop& workshop);
void OnChordWorkshopClosed(Tavlo& tavlo, ChordWorkshop& workshop);

// What "Sound" plays: intervals in semitones above the root, ascending, -1
// for the empty slots after them, and the root as a semitone number.
struct IntervalChordSound {
    std::array<int, kMaxChordNotes> intervals{-1, -1, -1, -1, -1, -1};
    int root = 0;
};
std::optional<IntervalChordSound> ChordWorkshopSound(const Tavlo& tavlo,
                                                     const ChordWorkshop& workshop);
// "Sound" pressed (true) or released (false).
void OnChordWorkshopSound(Tavlo& tavlo, const ChordWorkshop& workshop, bool pressed);

}  // namespace tavlo
