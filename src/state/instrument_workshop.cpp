// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/instrument_workshop.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/number_text.h"
#include "base/token_number.h"
#include "library/library_names.h"
#include "state/interfaces.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Edits a working copy of the instrument table. Opening copies the library's instruments in, and
// each handler changes the shown instrument or tuning through Shown() and ShownTuning().
// UpdateInstrument, UpdateTuning and UpdateWorkshopInstrument then refill the two lists and the
// string captions and counts from that copy. WorkshopInstrumentIndex and WorkshopTuningIndex act
// as a shared cursor, so handlers set them before calling the three updates. Name edits pass
// through CheckName, and deletes ask Yes or No before they log and remove anything.
constexpr const char* kTitle = "Tavlo";

// Shows a message with only an OK button and ignores the answer.
void Tell(Tavlo& tavlo, const std::string& text, Icon icon) {
    tavlo.prompts->Ask(text, Buttons::Ok, icon, kTitle);
}

// Only a Yes answer confirms; closing the box any other way counts as No.
bool Confirm(Tavlo& tavlo, const std::string& question) {
    return tavlo.prompts->Ask(question, Buttons::YesNo, Icon::Question, kTitle) == Answer::Yes;
}

// False when the instrument has no tunings or the index has left the range 0..TuningCount-1.
bool HasTuning(const InstrumentWorkshop& workshop) {
    const Instrument& shown = workshop.Shown();
    return workshop.WorkshopTuningIndex >= 0 && workshop.WorkshopTuningIndex < shown.TuningCount;
}

// Sets every tune note to 0 and every caption to the name of pitch class 0, on all kMaxStrings
// slots.
void ShowAllStringsAsC(InstrumentWorkshop& workshop) {
    workshop.TuneNotes.fill(0);
    workshop.stringCaptions.fill(LookupNoteName(0));
}

// A name box's text is taken only when the files can hold it and it is
// unique; `others` tells whether another entry already carries it.
template <typename IsTaken>
bool CheckName(Tavlo& tavlo, const std::string& text, const char* what, IsTaken isTaken) {
    // Checks run in this order: empty text first, then the file rule for the name, then
    // uniqueness, each with its own message.
    if (text.empty()) {
        Tell(tavlo, std::string("You left the ") + what + " name empty. Please type a unique name.",
             Icon::Exclamation);
        return false;
    }
    // Only the exact word "instrument" picks the instrument-name rule; any other kind of name gets
    // the stored-name rule.
    const bool instrument = std::string_view(what) == "instrument";
    if (auto fault = instrument ? InstrumentNameFault(text) : StoredNameFault(text)) {
        Tell(tavlo, *fault, Icon::Exclamation);
        return false;
    }
    // A duplicate is reported with no icon, unlike the other two faults.
    if (isTaken(text)) {
        Tell(tavlo, std::string("This ") + what + " already exists. Please enter a unique name.",
             Icon::None);
        return false;
    }
    return true;
}

// One name, letter case ignored, for each instrument typed here, so that the
// lists never show two entries alike.
bool InstrumentNameTaken(const InstrumentWorkshop& workshop, const std::string& text) {
    for (int i = 0; i < workshop.WorkshopInstrumentCount; ++i) {
        // The entry being renamed is skipped so that only its letter case can change. For example,
        // "Guitar" becomes "GUITAR" without matching itself.
        if (i == workshop.WorkshopInstrumentIndex) continue;
        if (SameNameIgnoringCase(workshop.WorkshopInstruments[static_cast<std::size_t>(i)].Name,
                                 text)) {
            return true;
        }
    }
    return false;
}

bool TuningNameTaken(const InstrumentWorkshop& workshop, const std::string& text) {
    const Instrument& shown = workshop.Shown();
    for (int t = 0; t < shown.TuningCount; ++t) {
        // Tuning names compare exactly, so unlike instruments "Drop D" and "drop d" can both
        // exist.
        if (t != workshop.WorkshopTuningIndex &&
            shown.Tunings[static_cast<std::size_t>(t)].Name == text) {
            return true;
        }
    }
    return false;
}

// The strings box reads its leading number; text without one counts 0, and a
// number too large for the file's 16 bits still lands at the nearer end.
int StringsFromText(std::string_view text) {
    std::optional<int> number = TokenNumber(text);
    if (!number) {
        auto first = text.find_first_not_of(' ');
        // When TokenNumber gives nothing, text whose first non-space character is '-' counts as 0,
        // and any other text, blank included, counts as kMaxStrings.
        number = first != std::string_view::npos && text[first] == '-' ? 0 : kMaxStrings;
    }
    // For example, "2" and "-" both become kWorkshopMinStrings, which is 3.
    return std::clamp(*number, kWorkshopMinStrings, kMaxStrings);
}

}  // namespace

std::string WorkshopCaption(const InstrumentWorkshop& workshop) {
    return workshop.mode == WorkshopMode::Tune ? "Instrument Workshop: Tune"
                                               : "Instrument Workshop";
}

std::string ExitCaption(const InstrumentWorkshop& workshop) {
    return workshop.mode == WorkshopMode::Tune ? "Save" : "OK";
}

void OpenInstrumentWorkshop(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    WriteLog(tavlo, "Showing Instrument Workshop Window");
    const InstrumentLibrary& library = tavlo.instruments;
    // A fresh workshop drops everything a previous session left, including Tune mode and the
    // chosen register.
    workshop = InstrumentWorkshop{};
    // The clamp keeps copy_n inside the fixed array even if the library's count is out of range.
    workshop.WorkshopInstrumentCount = std::clamp(library.InstrumentCount, 0, kMaxInstruments);
    std::copy_n(library.Instruments.begin(), workshop.WorkshopInstrumentCount,
                workshop.WorkshopInstruments.begin());
    // With no instruments, max(0, -1) makes the index 0, so Shown() still reads a valid slot.
    workshop.WorkshopInstrumentIndex =
        std::clamp(library.CurrentInstrument, 0, std::max(0, workshop.WorkshopInstrumentCount - 1));
    workshop.WorkshopTuningIndex = 0;  // the first tuning, whatever the main window shows
    UpdateInstrument(workshop);
    UpdateTuning(workshop);
    UpdateWorkshopInstrument(workshop);
}

void UpdateInstrument(InstrumentWorkshop& workshop) {
    ChoiceList& list = workshop.instrumentList;
    list.Clear();
    for (int i = 0; i < workshop.WorkshopInstrumentCount; ++i) {
        // Each list entry comes from InstrumentListName given all filled entries and the index,
        // not from the entry's Name alone.
        list.items.push_back(
            InstrumentListName(std::span(workshop.WorkshopInstruments)
                                   .first(static_cast<std::size_t>(std::clamp(
                                       workshop.WorkshopInstrumentCount, 0, kMaxInstruments))),
                               static_cast<std::size_t>(i)));
    }
    // An index outside the list leaves the selection as Clear left it.
    if (list.Has(workshop.WorkshopInstrumentIndex))
        list.selected = workshop.WorkshopInstrumentIndex;
}

void UpdateTuning(InstrumentWorkshop& workshop) {
    ChoiceList& list = workshop.tuningList;
    list.Clear();
    // With no instruments the tuning list stays empty.
    if (workshop.WorkshopInstrumentCount == 0) return;
    const Instrument& shown = workshop.Shown();
    for (int t = 0; t < shown.TuningCount; ++t) {
        list.items.push_back(shown.Tunings[static_cast<std::size_t>(t)].Name);
    }
    if (list.Has(workshop.WorkshopTuningIndex)) list.selected = workshop.WorkshopTuningIndex;
}

void UpdateWorkshopInstrument(InstrumentWorkshop& workshop) {
    const Instrument& shown = workshop.Shown();
    const bool hasTuning = HasTuning(workshop);
    for (int s = 0; s < kMaxStrings; ++s) {
        auto slot = static_cast<std::size_t>(s);
        // The tuning index is clamped only to keep the read in bounds; HasTuning decides whether
        // any caption is shown.
        const Tuning& tuning = shown.Tunings[static_cast<std::size_t>(
            std::clamp(workshop.WorkshopTuningIndex, 0, kMaxTunings - 1))];
        // Slots beyond StringCount, or every slot when the tuning index is invalid, get an empty
        // caption.
        workshop.stringCaptions[slot] =
            hasTuning && s < shown.StringCount ? LookupNoteName(tuning.Notes[slot]) : "";
    }
    workshop.fretsText = NumberText(shown.FretCount);
    workshop.stringsText = NumberText(shown.StringCount);
}

void OnWorkshopInstrumentChosen(Tavlo& tavlo, InstrumentWorkshop& workshop, int index) {
    // Choosing the entry already shown, or an index outside the list, does nothing and writes no
    // log line.
    if (index == workshop.WorkshopInstrumentIndex || !workshop.instrumentList.Has(index)) return;
    WriteLog(tavlo, "Setting Workshop Instrument: Instrument = " +
                        ListChoiceText(workshop.instrumentList.Text(index), index));
    workshop.WorkshopInstrumentIndex = index;
    // A newly chosen instrument always starts on its first tuning.
    workshop.WorkshopTuningIndex = 0;
    UpdateInstrument(workshop);
    UpdateTuning(workshop);
    UpdateWorkshopInstrument(workshop);
}

bool CheckInstrumentName(Tavlo& tavlo, InstrumentWorkshop& workshop, const std::string& text) {
    // Returns true with no checks when there is nothing to rename or the text is exactly the
    // current name.
    if (workshop.WorkshopInstrumentCount == 0 || text == workshop.Shown().Name) return true;
    auto taken = [&workshop](const std::string& name) {
        return InstrumentNameTaken(workshop, name);
    };
    if (!CheckName(tavlo, text, "instrument", taken)) return false;
    workshop.Shown().Name = text;
    // The list item is replaced in place, so the list keeps its selection without a refill.
    workshop.instrumentList.items[static_cast<std::size_t>(workshop.WorkshopInstrumentIndex)] =
        text;
    return true;
}

void OnNewInstrument(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    // The limit is kWorkshopMaxInstruments (24), checked apart from the array size
    // kMaxInstruments.
    if (workshop.WorkshopInstrumentCount >= kWorkshopMaxInstruments) {
        Tell(tavlo, "Maximum number of instruments reached", Icon::Critical);
        return;
    }
    Instrument added;
    added.Name = "New instrument";
    // The new neck starts like the one shown before it.
    const bool hasPrevious = workshop.WorkshopInstrumentCount > 0;
    // With no earlier instrument the new one starts at kMaxStrings and kMaxFrets.
    added.StringCount = hasPrevious ? workshop.Shown().StringCount : kMaxStrings;
    added.FretCount = hasPrevious ? workshop.Shown().FretCount : kMaxFrets;
    added.Tunings[0].Name = "New tuning";
    added.TuningCount = 1;
    // The new entry goes at the old count, which is then raised. For example, with 3 instruments
    // the new one is index 3 and the count becomes 4, so Shown() already names the new slot.
    workshop.WorkshopInstrumentIndex = workshop.WorkshopInstrumentCount++;
    // Assigning the whole instrument clears anything an earlier deletion left in that slot.
    workshop.Shown() = added;
    workshop.WorkshopTuningIndex = 0;
    UpdateInstrument(workshop);
    UpdateTuning(workshop);
    ShowAllStringsAsC(workshop);
    UpdateWorkshopInstrument(workshop);
}

void OnDeleteInstrument(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    if (workshop.WorkshopInstrumentCount <= 1) {
        // The views always need an instrument to show.
        Tell(tavlo,
             "The only instrument cannot be deleted. Add another instrument first, then delete "
             "this one.",
             Icon::Exclamation);
        return;
    }
    // The name is copied first because the move below overwrites that slot.
    const std::string name = workshop.Shown().Name;
    if (!Confirm(tavlo, "Delete instrument: '" + name + "' ?")) return;
    WriteLog(tavlo, "Deleting Workshop Instrument: " + name);
    auto& table = workshop.WorkshopInstruments;
    auto first = table.begin() + workshop.WorkshopInstrumentIndex;
    // Later entries shift down one. For example, with 4 instruments, deleting index 1 moves
    // entries 2 and 3 to 1 and 2, and the count becomes 3.
    std::move(first + 1, table.begin() + workshop.WorkshopInstrumentCount, first);
    --workshop.WorkshopInstrumentCount;
    // After a deletion the first instrument and its first tuning are shown.
    workshop.WorkshopInstrumentIndex = 0;
    workshop.WorkshopTuningIndex = 0;
    UpdateInstrument(workshop);
    UpdateTuning(workshop);
    UpdateWorkshopInstrument(workshop);
}

void OnStringsChanged(InstrumentWorkshop& workshop, std::string_view text) {
    if (workshop.WorkshopInstrumentCount == 0) return;
    // The captions are rebuilt after the count changes, so strings past the new count go blank.
    workshop.Shown().StringCount = StringsFromText(text);
    UpdateWorkshopInstrument(workshop);
}

void OnDotClicked(InstrumentWorkshop& workshop, int k, bool ticked) {
    // Only boxes 0..kWorkshopDots-1 of an existing instrument are stored, as 1 or 0.
    if (workshop.WorkshopInstrumentCount == 0 || k < 0 || k >= kWorkshopDots) return;
    workshop.Shown().Dots[static_cast<std::size_t>(k)] = ticked ? 1 : 0;
}

void OnWorkshopTuningChosen(Tavlo& tavlo, InstrumentWorkshop& workshop, int index) {
    if (index == workshop.WorkshopTuningIndex || !workshop.tuningList.Has(index)) return;
    WriteLog(tavlo, "Setting Workshop Instrument: Tuning = " +
                        ListChoiceText(workshop.tuningList.Text(index), index));
    workshop.WorkshopTuningIndex = index;
    // Only the selection moves; the list keeps its items.
    workshop.tuningList.selected = index;
    UpdateWorkshopInstrument(workshop);
}

bool CheckTuningName(Tavlo& tavlo, InstrumentWorkshop& workshop, const std::string& text) {
    // Returns true with no checks when there is no instrument, no valid tuning or no change to the
    // text.
    if (workshop.WorkshopInstrumentCount == 0 || !HasTuning(workshop) ||
        text == workshop.ShownTuning().Name) {
        return true;
    }
    auto taken = [&workshop](const std::string& name) { return TuningNameTaken(workshop, name); };
    if (!CheckName(tavlo, text, "tuning", taken)) return false;
    workshop.ShownTuning().Name = text;
    workshop.tuningList.items[static_cast<std::size_t>(workshop.WorkshopTuningIndex)] = text;
    return true;
}

void OnNewTuning(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    if (workshop.WorkshopInstrumentCount == 0) return;
    Instrument& shown = workshop.Shown();
    if (shown.TuningCount >= kWorkshopMaxTunings) {
        Tell(tavlo, "Maximum number of Tunings reached", Icon::Critical);
        return;
    }
    Tuning& added = shown.Tunings[static_cast<std::size_t>(shown.TuningCount)];
    // The slot is reset first so that notes left by a deleted tuning do not return.
    added = Tuning{};
    added.Name = "New tuning";
    // As with instruments, the new tuning takes the old count as its index before the count rises.
    workshop.WorkshopTuningIndex = shown.TuningCount++;
    UpdateInstrument(workshop);
    UpdateTuning(workshop);
    ShowAllStringsAsC(workshop);
    UpdateWorkshopInstrument(workshop);
}

void OnDeleteTuning(Tavlo& tavlo, InstrumentWorkshop& workshop) {
    if (workshop.WorkshopInstrumentCount == 0 || !HasTuning(workshop)) return;
    Instrument& shown = workshop.Shown();
    // At least one tuning always remains.
    if (shown.TuningCount <= 1) {
        // The views always need a tuning to sound the strings by.
        Tell(tavlo,
             "The only tuning of an instrument cannot be deleted. Add another tuning first, then "
             "delete this one.",
             Icon::Exclamation);
        return;
    }
    const std::string name = workshop.ShownTuning().Name;
    if (!Confirm(tavlo, "Delete tuning: '" + name + "' ?")) return;
    WriteLog(tavlo, "Deleting Workshop Tuning: " + name);
    // Later tunings shift down one, as instruments do on deletion. Only the tuning list is
    // refilled after this; the instrument list is left as it is.
    auto first = shown.Tunings.begin() + workshop.WorkshopTuningIndex;
    std::move(first + 1, shown.Tunings.begin() + shown.TuningCount, first);
    --shown.TuningCount;
    workshop.WorkshopTuningIndex = 0;
    UpdateTuning(workshop);
    UpdateWorkshopInstrument(workshop);
}

}  // namespace tavlo
