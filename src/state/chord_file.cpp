// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_file.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/pattern.h"
#include "base/quoted.h"
#include "base/text_file.h"
#include "files/chord_file_name.h"
#include "files/chord_file_record.h"
#include "files/chord_file_text.h"
#include "state/log.h"
#include "state/messages.h"
#include "state/tavlo.h"

namespace tavlo {

namespace fs = std::filesystem;

namespace {

constexpr int kFileErrorCode = 5;
// Enough to hold the header line of any chord file.
constexpr std::size_t kHeaderPeekBytes = 4096;

bool Fail(Tavlo& tavlo, const std::string& path, const std::string& description) {
    tavlo.views->SetBusyPointer(false);
    ShowMessage(tavlo, kFileErrorCode, path + ": " + description);
    return false;
}

// What the file begins with, up to the peek size: enough to tell a chord
// file from any other file without reading a large one whole.
std::optional<std::string> PeekStart(const fs::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()).message();
        return std::nullopt;
    }
    std::array<char, kHeaderPeekBytes> buffer{};
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return Cp1252ToUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount())));
}

bool Write(Tavlo& tavlo, const std::string& path) {
    Prompts& prompts = *tavlo.prompts;
    if (auto problem = UnstorableRecordText(tavlo.chordFile.record)) {
        prompts.Ask(*problem, Buttons::Ok, Icon::Critical, "Tavlo");
        return false;
    }
    if (IsRefusedFileName(ChordFileName(path))) {
        prompts.Ask(kRefusedFileNameText, Buttons::Ok, Icon::Critical, "Tavlo");
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(fs::path(path), ec))) {
        if (prompts.Ask(path + " exists! Replace File?", Buttons::OkCancel, Icon::Critical,
                        "Tavlo") != Answer::Ok) {
            return false;
        }
    }
    WriteLog(tavlo, "Writing " + path);
    // A link in the chosen folder is replaced, never written through: the
    // chord lands in the folder and under the name the user chose.
    if (auto error = SaveTextFile(fs::path(path), FormatChordFileText(tavlo.chordFile.record),
                                  SaveLinks::Replace)) {
        return Fail(tavlo, path, *error);
    }
    return true;
}

bool Read(Tavlo& tavlo, const std::string& path) {
    WriteLog(tavlo, "Reading " + path);
    const fs::path file(path);
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // A pipe or a device would never end or never answer.
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
        return Fail(tavlo, path, "not a regular file");
    }
    if (fs::is_directory(status)) return Fail(tavlo, path, "is a folder");
    std::string error;
    std::optional<std::string> start = PeekStart(file, error);
    if (!start) return Fail(tavlo, path, error);
    ChordFileRecord scratch;
    const std::string& header = tavlo.app.ChordFileHeader;
    if (ParseChordFileText(*start, header, scratch).outcome == ChordFileParse::NotChordFile) {
        WriteLog(tavlo, path + " is not in .cff format");
        return false;
    }
    TextReadResult whole = ReadTextFile(file);
    if (!whole.ok) return Fail(tavlo, path, whole.error);
    ChordFileParseResult parsed = ParseChordFileText(whole.text, header, tavlo.chordFile.record);
    switch (parsed.outcome) {
        case ChordFileParse::Ok:
            return true;
        case ChordFileParse::NotChordFile:
            WriteLog(tavlo, path + " is not in .cff format");
            return false;
        case ChordFileParse::Failed:
            break;
    }
    return Fail(tavlo, path, parsed.error);
}

}  // namespace

bool ChordFile(Tavlo& tavlo, int direction, const std::string& path) {
    return direction != 0 ? Write(tavlo, path) : Read(tavlo, path);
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

}  // namespace tavlo
