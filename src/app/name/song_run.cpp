// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/song_run.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/name/json_output.h"
#include "app/name/run.h"
#include "song/song_capo.h"
#include "song/song_chords.h"
#include "song/song_sheet.h"
#include "state/current_neck.h"
#include "state/song_files.h"
#include "state/tavlo.h"

namespace tavlo::name {

namespace {

// Prints the chords of each song file for --song, as a text table or as one JSON line per file.
// RunSongs turns the options into SongSettings, reads each file and builds a SongSheet from the
// workspace's chords and current neck. ChordJson and WriteSheetText index the sheet's chords,
// grips and fingers with the same index. A file that cannot be read is reported, in out with
// --json or in err otherwise, and the loop goes on to return kExitBadInput at the end.
std::string NumberList(const std::vector<int>& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text + "]";
}

// A symbol that did not read as a chord gives null root and bass and empty notes. A negative bass
// also gives null. The frets list holds only the first stringCount entries and is empty when the
// song found no grip.
std::string ChordJson(const SongSheet& sheet, std::size_t i) {
    const SongChord& chord = sheet.chords[i];
    std::string json = "{\"symbol\":" + JsonString(chord.symbol) +
                       ",\"line\":" + std::to_string(chord.line) + ",\"root\":";
    json += chord.chord ? std::to_string(chord.chord->root) : "null";
    json += ",\"bass\":";
    json += chord.chord && chord.chord->bass >= 0 ? std::to_string(chord.chord->bass) : "null";
    json += ",\"notes\":" +
            NumberList(chord.chord ? ChordPitchClasses(*chord.chord) : std::vector<int>{});
    std::vector<int> frets;
    if (const std::optional<Voicing>& grip = sheet.grips.grips[i]) {
        frets.assign(grip->frets.begin(), grip->frets.begin() + grip->stringCount);
    }
    json += ",\"frets\":" + NumberList(frets);
    json += ",\"fingers\":" + NumberList(sheet.fingers[i]) + "}";
    return json;
}

std::string SheetJson(const SongSheet& sheet) {
    std::string json = "{\"title\":";
    json += sheet.title.empty() ? "null" : JsonString(sheet.title);
    json += ",\"key\":" + JsonString(sheet.key.Text());
    json += ",\"capo\":" + std::to_string(sheet.capo);
    json += ",\"transpose\":" + std::to_string(sheet.transpose);
    json += ",\"chords\":[";
    for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
        if (i > 0) json += ',';
        json += ChordJson(sheet, i);
    }
    json += "],\"unread\":[";
    for (std::size_t i = 0; i < sheet.unread.size(); ++i) {
        if (i > 0) json += ',';
        json += JsonString(sheet.unread[i]);
    }
    return json + "]}";
}

// The chord, the shape at the capo, and each grip the song gives it.
void WriteSheetText(const SongSheet& sheet, const std::string& file, std::ostream& out) {
    out << (sheet.title.empty() ? file : sheet.title) << ": key " << sheet.key.Text();
    if (sheet.capo > 0) out << ", capo " << sheet.capo;
    if (sheet.transpose != 0) {
        out << ", transposed " << (sheet.transpose > 0 ? "+" : "") << sheet.transpose;
    }
    out << '\n';
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
    // Each index serves as the first occurrence of its symbol, and unread chords are skipped. The
    // inner loop gathers the grips of every later chord with the same symbol.
    for (const std::size_t first : DistinctChords(sheet)) {
        const std::string& symbol = sheet.chords[first].symbol;
        if (!sheet.chords[first].chord) continue;
        std::vector<std::string> grips;
        for (std::size_t i = first; i < sheet.chords.size(); ++i) {
            if (sheet.chords[i].symbol != symbol) continue;
            const std::string frets =
                sheet.grips.grips[i] ? VoicingFretsText(*sheet.grips.grips[i]) : "no grip";
            // Grips are de-duplicated in the order first seen, so a chord played three times with
            // the same grip lists it once.
            if (std::find(grips.begin(), grips.end(), frets) == grips.end()) grips.push_back(frets);
        }
        rows.emplace_back(ShapeText(symbol, sheet.key, sheet.capo), std::move(grips));
    }
    // Names are padded to the longest plus three blanks: with "G" and "Cmaj7", width is 5, so "G"
    // gets 7 blanks and "Cmaj7" gets 3.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());
    for (const auto& [name, grips] : rows) {
        out << name << std::string(width - name.size() + 3, ' ');
        for (std::size_t g = 0; g < grips.size(); ++g) out << (g > 0 ? ", " : "") << grips[g];
        out << '\n';
    }
    if (!sheet.unread.empty()) out << UnreadText(sheet.unread) << '\n';
}

}  // namespace

int RunSongs(const Tavlo& tavlo, const NamerOptions& options, std::ostream& out,
             std::ostream& err) {
    int status = kExitOk;
    SongSettings settings;
    settings.transpose = options.transpose.value_or(0);
    // Only a numeric --capo fixes the capo; "--capo auto" leaves it unset and asks for a
    // suggestion instead.
    if (options.capoGiven && !options.capoAuto) settings.capo = options.capo;
    settings.suggestCapo = options.capoAuto;
    for (const std::string& file : options.files) {
        const SongReading reading = ReadSongFile(file);
        if (!reading.error.empty()) {
            status = kExitBadInput;
            if (options.json) {
                out << "{\"file\":" << JsonString(file)
                    << ",\"error\":" << JsonString(reading.error) << "}\n";
            } else {
                err << "tavlo-name: " << file << ": " << reading.error << '\n';
            }
            continue;
        }
        // A note is only a warning: it goes to err and the song is still listed.
        if (!reading.note.empty()) err << "tavlo-name: " << file << ": " << reading.note << '\n';
        const SongSheet sheet =
            MakeSongSheet(reading.song, tavlo.chords, CurrentVoicingNeck(tavlo), settings);
        if (options.json) {
            out << SheetJson(sheet) << '\n';
        } else {
            WriteSheetText(sheet, file, out);
        }
    }
    return status;
}

}  // namespace tavlo::name
