#include "files/chord_file_name.h"

#include <filesystem>
#include <system_error>

#include "state/tavlo.h"

namespace tavlo {

namespace {

// A folder of this many proposals is no reason to stop answering; the
// replace question still guards the last one.
constexpr int kMaxCandidates = 100000;

bool IsNoChord(std::string_view name) {
    return name.empty() || name == "...";
}

std::string BaseName(std::string_view chordName) {
    if (IsNoChord(chordName)) return "noname";
    std::string base(chordName);
    for (char& c : base) {
        if (std::string_view("\\/:*?<>|").find(c) != std::string_view::npos) c = '_';
    }
    return base;
}

}  // namespace

std::string ProposeChordFileName(std::string_view chordName,
                                 const std::function<bool(const std::string&)>& taken) {
    const std::string base = BaseName(chordName);
    std::string candidate = base + ".cff";
    for (int n = 1; n <= kMaxCandidates && taken(candidate); ++n) {
        candidate = base + "(" + std::to_string(n) + ").cff";
    }
    return candidate;
}

std::string DetermineChordFileName(const Tavlo& tavlo, const std::string& folder) {
    // Before the first scan the selected chord holds no name at all.
    const ScanState& scan = tavlo.scan;
    const bool found =
        scan.SelectedScanResult >= 0 && scan.SelectedScanResult < scan.ScanResultCount;
    const std::string chordName = found ? scan.SelectedChord.Name : "...";
    return ProposeChordFileName(chordName, [&folder](const std::string& name) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(
            std::filesystem::path(ChordFilePath(folder, name)), ec));
    });
}

std::string ChordFilePath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

}  // namespace tavlo
