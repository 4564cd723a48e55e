// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/option_reads.h"

#include <string>

#include "files/options.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

// The fallback appears in the log as text, so the line shows both the rejected value and the one
// used instead.
void LogBadValue(Tavlo& tavlo, std::string_view key, const std::string& value,
                 const std::string& fallback) {
    WriteLog(tavlo, "Tavlo.opt: " + std::string(key) + "=" + value +
                        " is not a valid value, using " + fallback);
}

}  // namespace

// A missing key returns the fallback with no log line; only text present but unparseable is
// logged.
bool ReadBoolOption(Tavlo& tavlo, std::string_view key, bool fallback) {
    const std::string* text = FindOption(tavlo.options, key);
    if (!text) return fallback;
    if (auto value = BoolOptionValue(*text)) return *value;
    LogBadValue(tavlo, key, *text, BoolOptionText(fallback));
    return fallback;
}

int ReadIntOption(Tavlo& tavlo, std::string_view key, int low, int high, int fallback) {
    const std::string* text = FindOption(tavlo.options, key);
    if (!text) return fallback;
    auto value = IntOptionValue(*text);
    // Both bounds are inclusive: low 1, high 16 accepts "16", and "17" or text that is no number
    // logs and returns the fallback.
    if (value && *value >= low && *value <= high) return *value;
    LogBadValue(tavlo, key, *text, std::to_string(fallback));
    return fallback;
}

}  // namespace tavlo
