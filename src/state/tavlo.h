// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one state object: every table and setting of the program, grouped by
// subsystem. main owns the only one; tests create as many as they like.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/chord_naming.h"
#include "analysis/fingering.h"
#include "base/choice_list.h"
#include "base/version.h"
#include "files/chord_file_record.h"
#include "files/options_state.h"
#include "library/chord_record.h"
#include "library/instrument.h"
#include "library/tuning_lines.h"
#include "state/interfaces.h"
#include "views/voicings_state.h"

namespace tavlo {

inline constexpr int kMaxTemplateChords = 1001;
inline constexpr int kMessageCodes = 10;  // codes 1..9 are kept in the workspace

struct AppState {
    std::filesystem::path AppPath;  // the folder of the user's files: the program's, when portable
    std::filesystem::path DeliveredPath;  // the help and its pictures
    std::string ProgramVersion = kProgramVersion;
    std::filesystem::path ArchiverPath;
    std::array<std::string, 2> ChordFileTypeNames{};
    std::array<std::string, 2> ChordFileTypePatterns{};
    std::string ChordFileHeader;
};

struct LogState {
    bool LogEnabled = false;
    std::filesystem::path file;  // the log file as found at start-up, whatever its case
};

struct MessageState {
    std::array<std::string, 7> MessageTable{};           // codes 1..6
    std::array<bool, kMessageCodes> MessageShowFlags{};  // all false until the workspace is read
    int CurrentMessageCode = 0;
};

// Window flags and positions in twips, kept in the workspace file.
struct WindowState {
    bool FingerboardWindowOpen = false;
    float FingerboardLeft = 0, FingerboardTop = 0;
    bool DiagramWindowOpen = false;
    float DiagramLeft = 0, DiagramTop = 0;
    bool KeyboardWindowOpen = false;
    float KeyboardLeft = 0, KeyboardTop = 0;
    bool NotationWindowOpen = false;
    float NotationLeft = 0, NotationTop = 0;
    float ToolbarLeft = 0, ToolbarTop = 0, ToolbarWidth = 0, ToolbarHeight = 0;
};

struct DiagramOptions {
    int DiagramTuningFlag = 0;
    int DiagramPlayedNotesFlag = 0;
    int DiagramCapoPositionFlag = 0;
    int DiagramChordPositionFlag = 0;
    int DiagramRange = 0;
};

// The workspace file's reserved values: no meaning, kept as read.
struct ReservedValues {
    bool line9Flag = false;
    float line9First = 0, line9Second = 0;
    float line13 = 0;
    bool line24Flag = false;
};

struct ScanState {
    std::array<ChordRecord, kMaxScanResults> ScanResults{};
    int ScanResultCount = 0;
    int SelectedScanResult = -1;
    ChordRecord SelectedChord{};
    int ScanMatchMode = 0;
    bool KeepScanSelection = false;
    int BassMode = 0;  // 0 = ShowBass, 1 = HideBass
    bool EnharmonicEquivalents = false;
    // What the chord window's "Enharmonic equivalents" box shows: the setting
    // as the window opened with it or as the box was last clicked. General
    // Options changes the setting but not the box.
    bool SharpCheckShown = false;
    // The roots as players write them in the template's key, when the
    // player's spelling is on; a typed chord's root keeps its own spelling.
    RootSpellings playerRoots{};
    int typedRoot = -1;  // pitch class of a typed name's root, -1 without one
    NoteText typedRootName;
    std::string statusText;            // the chord diagram's status line
    std::string missingIntervalsText;  // "Missing intervals: ..." or empty
    ChoiceList resultList;             // Combo1 of the chord diagram window
    ChoiceList modeList;               // Combo2 of the chord diagram window
};

struct TemplateState {
    ChordRecord Template{};
    int TemplateKey = 0;
    int TemplateModeIndex = 0;
    std::vector<ChordRecord> TemplateChordList = std::vector<ChordRecord>(kMaxTemplateChords);
    int TemplateChordCount = 0;
    int TemplateChordIndex = 0;
    int TemplateMode = 0;  // 0 = TemplateChord, 1 = TemplateNone
    bool NoModeFlag = false;
    ChoiceList keyList;
    ChoiceList modeList;
    ChoiceList chordList;
    std::string frameCaption;               // "Template: ..."
    std::array<bool, 6> templateNoteRed{};  // TemplateNote(j) shown in red
};

struct MidiState {
    bool MidiEnabled = false;
    bool MidiOpenPending = false;  // the output opens once it is ready, or at the first note
    int PatchIndex = 0;
    int ArpeggioValue = 0;
    bool MidiSoundStringFlag = false;
    bool MidiSoundChordFlag = false;
    std::array<std::string, 128> MidiPatchesTable{};
    int MidiBaseNote = 36;
    int MidiChannel = 1;
    int MidiVelocity = 127;
};

// The main window's selectors.
struct ToolbarState {
    ChoiceList instrumentList;
    ChoiceList tuningList;
    ChoiceList capoList;
    std::string instrumentSoundText = "<< MIDI not enabled >>";
};

// Tavlo.opt's settings for how the program treats a player's grip.
struct PlayerOptions {
    bool CapoKeepsShape = false;           // a capo change moves the grip with it
    bool ChartStartsAtLowestFret = false;  // the chord chart starts at the grip
    bool LeftHanded = false;               // necks and charts mirrored
    bool PlayerSpelling = false;           // names spelled as players write them
};

// Chord files: the record of the last file read or written, and the archiver.
struct ChordFileState {
    ChordFileRecord record;
    bool ArchiverSaveMode = false;
    bool ImportAddedItem = false;
};

struct Tavlo {
    AppState app;
    LogState log;
    MessageState messages;
    InstrumentLibrary instruments;
    ChordLibrary chords;
    Fingering fingering;
    ScanState scan;
    TemplateState tmpl;
    WindowState windows;
    DiagramOptions diagram;
    ReservedValues reserved;
    MidiState midi;
    ToolbarState toolbar;
    int SelectedKeyboardKey = -1;
    int OctaveShift = 0;  // octaves added to every note on the staff, -1..1; not saved
    ChordFileState chordFile;
    OptionsState options;  // Tavlo.opt
    VoicingsState voicings;
    PlayerOptions player;
    // Octave marks of Tavlo.opt that no tuning took; the rest live in the tunings.
    UnappliedTuningLines octaveMarks;
    UnappliedTuningLines registers;

    Tavlo() = default;
    Tavlo(const Tavlo&) = delete;
    Tavlo& operator=(const Tavlo&) = delete;

    // The outside world. Views defaults to windows that are all closed; the
    // others must be set before the operations that need them run.
    Views noViews;
    Views* views = &noViews;
    Prompts* prompts = nullptr;
    Clock* clock = nullptr;
    MidiOut* midiOut = nullptr;

    std::filesystem::path DataFile(const std::string& name) const { return app.AppPath / name; }
};

}  // namespace tavlo
