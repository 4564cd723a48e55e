// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/midi_run.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/name/json_output.h"
#include "app/name/run.h"
#include "midi_in/song_chords.h"
#include "state/midi_grip.h"

namespace tavlo::name {

namespace {

// Far above any song; a larger file is refused rather than read into memory.
constexpr std::uintmax_t kMaxMidiFileBytes = 64u << 20;

// One chord of the song with the grip found for its keys. The result stays default when no grip
// was found.
struct ChordNaming {
    MidiFileChord chord;
    std::optional<KeysGrip> grip;
    NamingResult result;
};

// On success, bytes is filled and an empty text is returned. Otherwise the returned phrase is
// meant to follow the file name in the output.
std::string ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // The size is checked before opening, so a file that is too large is refused without
    // allocating memory for it.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return "cannot be read";
    if (size > kMaxMidiFileBytes) return "is too large for a MIDI file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read, such as a file that shrank after its size was taken, counts as unreadable.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return "cannot be read";
    return {};
}

std::vector<ChordNaming> NameChords(Namer& namer, const std::vector<MidiFileChord>& chords) {
    std::vector<ChordNaming> named;
    for (const MidiFileChord& chord : chords) {
        ChordNaming naming{chord, GripOfKeys(namer.State(), chord.keys), {}};
        // The grip is named through its fret text, as if typed by hand. A refused fingering's
        // error text is dropped and leaves the default result.
        if (naming.grip) naming.result = namer.Name(VoicingFretsText(naming.grip->grip)).result;
        named.push_back(std::move(naming));
    }
    return named;
}

std::string Seconds(double seconds) {
    char text[32];
    // Three decimals are printed, so 1.5 s becomes 1.500.
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

std::string SelectedName(const NamingResult& result) {
    // Any selection out of range, including -1 when no chord type fits, prints as ?.
    if (result.selected < 0 || result.selected >= static_cast<int>(result.results.size())) {
        return "?";
    }
    return result.results[static_cast<std::size_t>(result.selected)].name;
}

std::string IntList(const std::vector<int>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out + "]";
}

std::string ChordJson(const ChordNaming& naming) {
    std::vector<int> frets;
    if (naming.grip) {
        const Voicing& grip = naming.grip->grip;
        frets.assign(grip.frets.begin(), grip.frets.begin() + grip.stringCount);
    }
    // The naming's own object, its braces opened up to take the chord's fields first.
    const std::string result = ResultJson(naming.result);
    std::string out = "{\"seconds\":" + Seconds(naming.chord.seconds);
    out += ",\"bar\":" + std::to_string(naming.chord.at.bar);
    out += ",\"beat\":" + std::to_string(naming.chord.at.beat);
    out += ",\"keys\":" + IntList(naming.chord.keys);
    out += ",\"frets\":" + IntList(frets);
    out += ",\"exact\":";
    out += naming.grip && naming.grip->exact ? "true" : "false";
    out += ',';
    // Skipping the leading brace of ResultJson's object merges its fields into this one, and its
    // closing brace closes the chord, as in
    // {"seconds":1.500,...,"exact":true,"results":[...],...}.
    out.append(result, 1, std::string::npos);
    return out;
}

std::string FileJson(const std::string& file, const std::vector<ChordNaming>& chords) {
    std::string out = "{\"file\":" + JsonString(file) + ",\"chords\":[";
    for (std::size_t i = 0; i < chords.size(); ++i) {
        if (i > 0) out += ',';
        out += ChordJson(chords[i]);
    }
    return out + "]}";
}

std::string FileText(const std::string& file, const std::vector<ChordNaming>& chords) {
    std::string out = file + ": " + std::to_string(chords.size()) +
                      (chords.size() == 1 ? " chord\n" : " chords\n");
    for (const ChordNaming& naming : chords) {
        std::string line = "  bar " + std::to_string(naming.chord.at.bar) + " beat " +
                           std::to_string(naming.chord.at.beat) + "  " +
                           Seconds(naming.chord.seconds) + " s  ";
        const std::string name = SelectedName(naming.result);
        // The name is padded to 12 columns: "Cmaj7", with 5 characters, gets 7 spaces. A name of
        // 12 or more characters still gets one space.
        line += name + std::string(name.size() < 12 ? 12 - name.size() : 1, ' ');
        if (naming.grip) {
            line += VoicingFretsText(naming.grip->grip);
            if (!naming.grip->exact) line += "  (not every key fits on the neck)";
        } else {
            line += "(no grip)";
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

int RunMidiFiles(Namer& namer, const NamerOptions& options, std::ostream& out) {
    int status = kExitOk;
    for (const std::string& file : options.files) {
        std::vector<std::uint8_t> bytes;
        std::string error = ReadFileBytes(file, bytes);
        SmfReading reading;
        if (error.empty()) {
            reading = ReadStandardMidiFile(bytes);
            error = reading.error;
        }
        if (!error.empty()) {
            status = kExitBadInput;
            // An unreadable file still gets its own line, either as a JSON object with an error or
            // as "file: error".
            out << (options.json
                        ? "{\"file\":" + JsonString(file) + ",\"error\":" + JsonString(error) + "}"
                        : file + ": " + error)
                << '\n';
            // Skipping the file leaves its error status in place while the remaining files are
            // still tried.
            continue;
        }
        const auto chords = NameChords(
            namer, ChordsOfSong(reading.song, options.landingMs.value_or(kDefaultLandingMs)));
        // JSON mode puts a whole file on one line. The text block already ends each line with a
        // newline, including the header line when the song has no chords.
        out << (options.json ? FileJson(file, chords) + "\n" : FileText(file, chords));
        out.flush();
    }
    return status;
}

}  // namespace tavlo::name
