// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chords_file.h"

#include "base/text_file.h"
#include "library/chord_sort.h"
#include "library/chords_text.h"
#include "state/data_file_failure.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr const char* kFileName = "Chords.dat";

// Read and parse failures both end in ReportDataFileFailure, which returns false.
bool Restore(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Restoring chords and modes (" + path.string() + ")");
    TextReadResult file = ReadTextFile(path);
    if (!file.ok) return ReportDataFileFailure(tavlo, kFileName, file.error);
    if (auto error = ParseChordsText(file.text, tavlo.chords)) {
        return ReportDataFileFailure(tavlo, kFileName, *error);
    }
    // The chord types are sorted only after a successful parse, so the library starts in the
    // sorted order that the workshop keeps after each edit.
    SortChords(tavlo.chords);
    return true;
}

bool Save(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Saving chords and modes (" + path.string() + ")");
    // The log line comes first, so it shows the attempt even when the write fails.
    if (auto error = SaveTextFile(path, FormatChordsText(tavlo.chords))) {
        return ReportDataFileFailure(tavlo, kFileName, *error);
    }
    return true;
}

}  // namespace

bool ChordsFile(Tavlo& tavlo, int direction) {
    // Any direction but 1 saves: 0 and -1 both do.
    return direction == 1 ? Restore(tavlo) : Save(tavlo);
}

}  // namespace tavlo
