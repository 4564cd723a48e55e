// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/listen_run.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/name/json_output.h"
#include "app/name/run.h"
#include "listen/recording.h"
#include "state/chord_listen.h"
#include "state/tavlo.h"

namespace tavlo::name {

namespace {

constexpr int kOctave = 12;

// The outcome for one recording. The grip is present and the naming filled only on the paths where
// problem ends up empty.
struct Heard {
    HeardGrip heard;
    Naming naming;
    std::string problem;  // not empty: nothing to name, and why
};

// The steps stop at the first failure, in this order: the file cannot be read, the listener
// reports a problem, nothing was heard, no grip matches the notes, or the namer refuses the
// fingering. Each failure gives its own problem text.
Heard HearFile(Namer& namer, const std::string& file) {
    Heard result;
    const listen::Recording recording = listen::ReadRecordingFile(file);
    if (!recording.problem.empty()) {
        result.problem = "cannot be read: " + recording.problem;
        return result;
    }
    result.heard = HearGrip(namer.State(), recording.samples, recording.sampleRate);
    if (!result.heard.chord.problem.empty()) {
        result.problem = "cannot be heard: " + result.heard.chord.problem;
    } else if (!result.heard.chord.heard) {
        result.problem = kNothingHeard;
    } else if (!result.heard.grip) {
        result.problem = kNoGripHeard;
    } else {
        result.naming = namer.Name(VoicingFretsText(*result.heard.grip));
        // An empty naming error leaves problem empty, which is what marks success for the callers.
        result.problem = result.naming.error;
    }
    return result;
}

// The heard notes as the scan spelled them on the grip's strings, from the
// root of the first name up (from the bass when nothing was named).
std::string SpelledNotes(const Tavlo& tavlo, const Heard& heard) {
    const NamingResult& result = heard.naming.result;
    const Voicing& grip = *heard.heard.grip;
    // The selected name's root is used when a name was chosen; otherwise the heard bass pitch is
    // used.
    const int root = result.selected >= 0 ? result.results[std::size_t(result.selected)].root
                                          : heard.heard.chord.bass;
    const ListeningNeck listening = CurrentListeningNeck(tavlo);
    std::vector<std::pair<int, std::string>> notes;  // semitones above the root, name
    for (std::size_t s = 0; s < result.noteNames.size(); ++s) {
        // Muted strings, and strings the scan gave no name, add nothing.
        if (result.noteNames[s].empty() || grip.frets[s] < 0) continue;
        const int key = listening.baseKey + listening.neck.openPitches[s] + grip.frets[s];
        // The double modulo keeps the interval in 0..11 even when key is below root. For key 40
        // and root 45, (-5 % 12 + 12) % 12 gives 7.
        notes.emplace_back(((key - root) % kOctave + kOctave) % kOctave, result.noteNames[s]);
    }
    // Sorting by interval puts the root, at 0, first; equal intervals are ordered by their names.
    std::sort(notes.begin(), notes.end());
    std::string text;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Only the first spelling of each interval is kept, so a note doubled on two strings is
        // listed once.
        if (i > 0 && notes[i].first == notes[i - 1].first) continue;
        if (!text.empty()) text += ' ';
        text += notes[i].second;
    }
    return text;
}

// "C (E) = C major = C E G": the first name, its description, and the
// notes heard spelled from the root.
std::string Text(const Tavlo& tavlo, const std::string& file, const Heard& heard) {
    if (!heard.problem.empty()) return file + ": " + heard.problem;
    const NamingResult& result = heard.naming.result;
    const std::string notes = SpelledNotes(tavlo, heard);
    std::string text = file + ": ";
    if (result.selected >= 0) {
        const NamedChord& chord = result.results[std::size_t(result.selected)];
        text += chord.name + " = " + chord.description + " = ";
    } else {
        text += "no chord type fits = ";
    }
    // This is reached only with an empty problem, when HearFile has set the grip, so dereferencing
    // it is valid.
    return text + notes + ", grip " + VoicingFretsText(*heard.heard.grip);
}

std::string NumberArray(const std::vector<int>& numbers) {
    std::string out = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(numbers[i]);
    }
    return out + "]";
}

std::string Json(const std::string& file, const Heard& heard) {
    std::string out = "{\"file\":" + JsonString(file);
    // An error record carries only the file and the error, with no notes or grip.
    if (!heard.problem.empty()) return out + ",\"error\":" + JsonString(heard.problem) + "}";
    const Voicing& grip = *heard.heard.grip;
    const listen::HeardChord& chord = heard.heard.chord;
    out += ",\"notes\":" + NumberArray(chord.notes);
    out += ",\"bass\":" + std::to_string(chord.bass);
    out += ",\"results\":" + ResultsJson(heard.naming.result);
    out += ",\"frets\":" +
           NumberArray(std::vector<int>(grip.frets.begin(), grip.frets.begin() + grip.stringCount));
    out += ",\"tuning_cents\":" + std::to_string(chord.tuningCents) + "}";
    return out;
}

}  // namespace

int RunListen(Namer& namer, const NamerOptions& options, std::ostream& out) {
    int status = kExitOk;
    for (const std::string& file : options.files) {
        const Heard heard = HearFile(namer, file);
        // A failing file sets the exit status but does not stop the loop.
        if (!heard.problem.empty()) status = kExitBadInput;
        out << (options.json ? Json(file, heard) : Text(namer.State(), file, heard)) << '\n';
        // Flushing after each line lets a reader see each file's result as soon as it is done.
        out.flush();
    }
    return status;
}

}  // namespace tavlo::name
