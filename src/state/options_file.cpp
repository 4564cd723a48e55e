// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/options_file.h"

#include <system_error>

#include "base/text_file.h"
#include "files/options_text.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr const char* kFileName = "Tavlo.opt";

}  // namespace

void ReadOptionsFile(Tavlo& tavlo) {
    // Cleared before anything else, so a missing or unreadable file leaves no stale entries and
    // every option falls back to its default.
    tavlo.options.entries.clear();
    const auto path = tavlo.DataFile(kFileName);
    std::error_code error;
    // The error_code form returns false when the check itself fails, so that case is treated like
    // a missing file, silently.
    if (!std::filesystem::exists(path, error)) return;
    TextReadResult file = ReadTextFile(path);
    if (!file.ok) {
        WriteLog(tavlo, std::string(kFileName) + ": " + file.error + ", using the defaults");
        return;
    }
    OptionsText text = ParseOptionsText(file.text);
    // Each keyless line is logged by its number, and the remaining entries are still used.
    for (int line : text.badLines) {
        WriteLog(tavlo, std::string(kFileName) + ": line " + std::to_string(line) +
                            " has no key, skipped");
    }
    tavlo.options.entries = std::move(text.entries);
}

bool SaveOptionsFile(Tavlo& tavlo) {
    const auto path = tavlo.DataFile(kFileName);
    auto error = SaveTextFile(path, FormatOptionsText(tavlo.options.entries));
    if (!error) return true;
    const std::string text = std::string(kFileName) + ": " + *error;
    WriteLog(tavlo, text);
    // The user is warned only when a prompt channel exists; the failure is logged and false is
    // returned either way.
    if (tavlo.prompts) {
        tavlo.prompts->Ask(text +
                               "\n\nTavlo's own options (such as the Voicings window) "
                               "were not saved; the workspace was.",
                           Buttons::Ok, Icon::Exclamation, "Tavlo");
    }
    return false;
}

}  // namespace tavlo
