// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/workspace_file.h"

#include "base/text_file.h"
#include "state/data_file_failure.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "state/workspace_text.h"

namespace tavlo {

namespace {

constexpr const char* kFileName = "Tavlo.ini";
constexpr int kFileErrorCode = 5;

// Without its workspace the program cannot run, so the report of this
// failure must show even when the user once silenced message 5.
bool Fail(Tavlo& tavlo, const std::string& description) {
    tavlo.messages.MessageShowFlags[kFileErrorCode] = true;
    return ReportDataFileFailure(tavlo, kFileName, description);
}

bool Restore(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Restoring Tavlo workspace (" + path.string() + ")");
    TextReadResult file = ReadTextFile(path);
    if (!file.ok) return Fail(tavlo, file.error);
    if (auto error = ParseWorkspaceText(file.text, tavlo)) return Fail(tavlo, *error);
    return true;
}

bool Save(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Saving Tavlo workspace (" + path.string() + ")");
    if (auto error = SaveTextFile(path, FormatWorkspaceText(tavlo))) return Fail(tavlo, *error);
    return true;
}

}  // namespace

bool WorkspaceFile(Tavlo& tavlo, int direction) {
    return direction == 1 ? Restore(tavlo) : Save(tavlo);
}

}  // namespace tavlo
