// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/chord_file_name.h"

#include <filesystem>
#include <system_error>

#include "base/pattern.h"
#include "base/quoted.h"
#include "files/chord_file_record.h"

namespace tavlo {

namespace {

// A folder of this many proposals is no reason to stop answering; the
// replace question still guards the last one.
constexpr int kMaxCandidates = 100000;

// An empty name counts as no chord just as "..." does, so both lead to "noname".
bool IsNoChord(std::string_view name) {
    return name.empty() || name == "...";
}

std::string BaseName(std::string_view chordName) {
    if (IsNoChord(chordName)) return "noname";
    std::string base(chordName);
    for (char& c : base) {
        // Each of the nine characters IsRefusedFileName rejects becomes "_", so a proposal never
        // trips that check: "C/G" gives "C_G".
        if (std::string_view("\\/:*?<>|").find(c) != std::string_view::npos) c = '_';
    }
    return base;
}

bool BeginsWithBracket(const std::string& text) {
    return !text.empty() && text.front() == '[';
}

}  // namespace

std::string ProposeChordFileName(std::string_view chordName,
                                 const std::function<bool(const std::string&)>& taken) {
    const std::string base = BaseName(chordName);
    std::string candidate = base + ".cff";
    // The loop stops at the first candidate `taken` denies. "Am.cff" taken and "Am(1).cff" free
    // gives "Am(1).cff". If every number up to kMaxCandidates is taken, "base(100000).cff" is
    // returned anyway.
    for (int n = 1; n <= kMaxCandidates && taken(candidate); ++n) {
        candidate = base + "(" + std::to_string(n) + ").cff";
    }
    return candidate;
}

std::string ChordFilePath(const std::string& folder, const std::string& name) {
    // An empty folder yields the bare name, and a folder already ending in either separator gets
    // no second one.
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

std::string_view ChordFileName(std::string_view path) {
    // Both separators count on every platform, and a path holding neither is returned whole.
    std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool IsRefusedFileName(std::string_view name) {
    return MatchesPattern(name, "*[\\/:*?<>|]*");
}

std::optional<std::string> UnstorableRecordText(const ChordFileRecord& r) {
    // The two names are refused for any leading "[", a stricter test than the bracketed-part
    // pattern applied to the three texts below.
    if (BeginsWithBracket(r.InstrumentName)) {
        return "The instrument name " + Quoted(r.InstrumentName) +
               " begins with \"[\", which Tavlo cannot store.";
    }
    if (BeginsWithBracket(r.TuningName)) {
        return "The tuning name " + Quoted(r.TuningName) +
               " begins with \"[\", which Tavlo cannot store.";
    }
    // The texts are checked in this order, and only the first offending one is reported.
    for (const std::string* text : {&r.ChordName, &r.ChordTypeName, &r.Description}) {
        if (MatchesPattern(*text, "[[]*]*")) {
            return "The text " + Quoted(*text) +
                   " begins with a part in square brackets, which a chord file would read as a "
                   "new section. Change its beginning and save again.";
        }
    }
    return std::nullopt;
}

}  // namespace tavlo
