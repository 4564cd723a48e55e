// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_archiver.h"

#include "base/pattern.h"
#include "files/chord_file_import.h"
#include "files/chord_file_name.h"
#include "state/chord_file.h"
#include "state/chord_file_state.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/log.h"
#include "state/messages.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"

namespace tavlo {

namespace {

constexpr int kAddedItemMessage = 3;

bool HoldsSeparator(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos;
}

}  // namespace

bool ArchiverSaveChord(Tavlo& tavlo, const std::string& folder, const std::string& name,
                       const std::string& description) {
    tavlo.chordFile.ImportAddedItem = false;
    // "..\x.cff" would leave the folder the user looks at.
    if (HoldsSeparator(name)) {
        tavlo.prompts->Ask(kRefusedFileNameText, Buttons::Ok, Icon::Critical, "Tavlo");
        return false;
    }
    // The reader takes such a line for the next section and would lose the
    // description and what follows it.
    if (MatchesPattern(description, "[[]*]*")) {
        tavlo.prompts->Ask(
            "A chord description cannot begin with \"[\" and hold \"]\": Tavlo would read it "
            "back as a section of the chord file. Please type another description.",
            Buttons::Ok, Icon::Exclamation, "Tavlo");
        return false;
    }
    FillChordFileRecord(tavlo, description);
    return ChordFile(tavlo, 1, ChordFilePath(folder, name));
}

bool ArchiverOpenChord(Tavlo& tavlo, const std::string& folder, const std::string& name) {
    tavlo.chordFile.ImportAddedItem = false;
    if (!ChordFile(tavlo, 0, ChordFilePath(folder, name))) return false;
    if (auto refusal = ImportChordFileRecord(tavlo)) {
        tavlo.prompts->Ask(*refusal, Buttons::Ok, Icon::Exclamation, "Tavlo");
        return false;
    }
    return true;
}

void OnChordFileOpened(Tavlo& tavlo) {
    Views& views = *tavlo.views;
    UpdateInstrument(tavlo);
    ScanChord(tavlo);
    UpdateTemplateChordList(tavlo);
    ScanChord(tavlo);
    // The instrument and the capo may have changed: the neck is drawn anew
    // before the fingering is shown on it.
    views.UpdateFingerboardLayout();
    views.UpdateFingerboard();
    views.DrawFingerboardDots();
    RedrawChordViews(views);
    if (tavlo.chordFile.ImportAddedItem) ShowMessage(tavlo, kAddedItemMessage, "");
}

bool AskTryAgain(Tavlo& tavlo, const std::string& description) {
    const std::string text = description + ", try again?";
    WriteLog(tavlo, "Tavlo error message: " + text);
    return tavlo.prompts->Ask(text, Buttons::OkCancel, Icon::Exclamation, "Tavlo") == Answer::Ok;
}

}  // namespace tavlo
