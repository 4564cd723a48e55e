// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/data_file_failure.h"

#include "state/messages.h"
#include "state/tavlo.h"

namespace tavlo {

bool ReportDataFileFailure(Tavlo& tavlo, const std::string& fileName,
                           const std::string& description) {
    // The report text reads, for example, "Chords.dat: " followed by the description.
    return ReportDataFolderFailure(tavlo, fileName + ": " + description);
}

bool ReportDataFolderFailure(Tavlo& tavlo, const std::string& text) {
    // The busy pointer is cleared before the fatal message appears.
    tavlo.views->SetBusyPointer(false);
    ShowFatalMessage(tavlo, 5, text);
    return false;
}

}  // namespace tavlo
