// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/text_file.h"
#include "state/tavlo.h"

namespace tavlo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogName = "Tavlo.Log";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

// On a file system with case-sensitive names several spellings may exist;
// the exact one wins, otherwise the first in name order, so every run picks
// the same file.
std::optional<fs::path> FindLogFile(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (EqualsIgnoringCase(name, kLogName) && it->is_regular_file(typeError)) {
            found.push_back(it->path());
        }
    }
    if (found.empty()) return std::nullopt;
    std::sort(found.begin(), found.end());
    auto exact = std::find_if(found.begin(), found.end(),
                              [](const fs::path& p) { return p.filename() == kLogName; });
    return exact != found.end() ? *exact : found.front();
}

TimeOfDay CurrentTime(Tavlo& tavlo) {
    if (tavlo.clock != nullptr) return tavlo.clock->Now();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (const std::tm* t = std::localtime(&now)) local = *t;
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

void StartLog(Tavlo& tavlo) {
    std::optional<fs::path> file = FindLogFile(tavlo.app.AppPath);
    tavlo.log.LogEnabled = file.has_value();
    tavlo.log.file = file.value_or(fs::path());
    if (!file) return;
    // Emptied in place rather than replaced, so the file keeps its name,
    // owner and permissions.
    if (std::FILE* f = std::fopen(file->c_str(), "wb")) std::fclose(f);
}

void WriteLog(Tavlo& tavlo, std::string_view text) {
    if (!tavlo.log.LogEnabled) return;
    TimeOfDay time = CurrentTime(tavlo);
    std::string line = std::to_string(time.hours) + ":" + std::to_string(time.minutes) + ":" +
                       std::to_string(time.seconds) + " ";
    line += text;
    line += "\r\n";
    // A log line that cannot be written is lost quietly: the log serves
    // diagnosis and must never stop the program.
    AppendTextFile(tavlo.log.file, line);
}

}  // namespace tavlo
