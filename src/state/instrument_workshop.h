// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instrument workshop: a private working copy of the instrument table in
// which instruments and tunings are added, renamed, deleted and tuned. Only
// "OK" with a Yes copies it back, all at once.
//
// The window owns an InstrumentWorkshop for as long as it is open; each of
// its controls calls one handler below and then shows the state again.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/choice_list.h"
#include "library/instrument.h"

namespace tavlo {

struct Tavlo;

enum class WorkshopMode { Normal, Tune };

inline constexpr int kWorkshopMaxInstruments = 24;
inline constexpr int kWorkshopMaxTunings = 24;
inline constexpr int kWorkshopDots = 17;  // check boxes "1" to "17"
inline constexpr int kWorkshopMinStrings = 3;

struct InstrumentWorkshop {
    std::array<Instrument, kMaxInstruments> WorkshopInstruments{};
    int WorkshopInstrumentCount = 0;
    int WorkshopInstrumentIndex = 0;
    int WorkshopTuningIndex = 0;
    WorkshopMode mode = WorkshopMode::Normal;
    std::array<int, kMaxStrings> TuneNotes{};
    int TuneString = 0;                          // the string a note button tunes
    std::array<int, kMaxStrings> TuneOctaves{};  // the "8va" boxes: octave marks being tuned
    std::optional<int> TuneRegister;             // the first string's octave, once chosen

    // What the window shows.
    ChoiceList instrumentList;
    ChoiceList tuningList;
    std::array<std::string, kMaxStrings> stringCaptions{};  // string 0 is the lowest
    std::string stringsText;                                // " 6"
    std::string fretsText;                                  // " 17"
    std::string characteristicsText;
    int highlightedString = -1;  // none
    int emphasisedNote = -1;     // none

    Instrument& Shown() {
        return WorkshopInstruments[static_cast<std::size_t>(WorkshopInstrumentIndex)];
    }
    const Instrument& Shown() const {
        return WorkshopInstruments[static_cast<std::size_t>(WorkshopInstrumentIndex)];
    }
    Tuning& ShownTuning() { return Shown().Tunings[static_cast<std::size_t>(WorkshopTuningIndex)]; }
};

// "Instrument Workshop" or "Instrument Workshop: Tune".
std::string WorkshopCaption(const InstrumentWorkshop& workshop);
// "OK" or "Save".
std::string ExitCaption(const InstrumentWorkshop& workshop);

// Logs the window's opening and loads the working copy on the current
// instrument's first tuning.
void OpenInstrumentWorkshop(Tavlo& tavlo, InstrumentWorkshop& workshop);

// Refill the two lists and show the shown instrument and tuning.
void UpdateInstrument(InstrumentWorkshop& workshop);
void UpdateTuning(InstrumentWorkshop& workshop);
void UpdateWorkshopInstrument(InstrumentWorkshop& workshop);

// Instrument controls. The name checks answer whether the text was taken;
// when not, the window puts the focus back into its box.
void OnWorkshopInstrumentChosen(Tavlo& tavlo, InstrumentWorkshop& workshop, int index);
bool CheckInstrumentName(Tavlo& tavlo, InstrumentWorkshop& workshop, const std::string& text);
void OnNewInstrument(Tavlo& tavlo, InstrumentWorkshop& workshop);
void OnDeleteInstrument(Tavlo& tavlo, InstrumentWorkshop& workshop);
void OnStringsChanged(InstrumentWorkshop& workshop, std::string_view text);
void OnDotClicked(InstrumentWorkshop& workshop, int k, bool ticked);

// Tuning controls.
void OnWorkshopTuningChosen(Tavlo& tavlo, InstrumentWorkshop& workshop, int index);
bool CheckTuningName(Tavlo& tavlo, InstrumentWorkshop& workshop, const std::string& text);
void OnNewTuning(Tavlo& tavlo, InstrumentWorkshop& workshop);
void OnDeleteTuning(Tavlo& tavlo, InstrumentWorkshop& workshop);

// Tune mode.
void OnTune(InstrumentWorkshop& workshop);
void OnStringPanelClicked(InstrumentWorkshop& workshop, int s);
void OnWorkshopNote(InstrumentWorkshop& workshop, int n);
// A string's "8va" box: ticked raises it an octave above the rising rule (a
// re-entrant string), unticked clears its mark. Kept by "Save" with the notes.
void OnOctaveMarkClicked(InstrumentWorkshop& workshop, int s, bool ticked);
// The box's text: "8va", or "15ma" for a string two octaves up.
std::string OctaveMarkCaption(int octaves);
// The octave box: the first string is moved to sound in that octave, and the
// other strings with it.
void OnRegisterChosen(InstrumentWorkshop& workshop, int octave);
// The octave the first string sounds in as tuned now, chosen or not.
int TunedRegister(const InstrumentWorkshop& workshop);
// The open strings as tuned now, in scientific pitch: "G4 C4 E4 A4".
std::string TunedStringNames(const InstrumentWorkshop& workshop);

// "OK" (or "Save" in Tune mode) and "Cancel"; true when the window closes.
bool OnInstrumentWorkshopExit(Tavlo& tavlo, InstrumentWorkshop& workshop);
bool OnInstrumentWorkshopCancel(Tavlo& tavlo, InstrumentWorkshop& workshop);

}  // namespace tavlo
