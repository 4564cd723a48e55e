// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/song_window.h"

#include <algorithm>

#include "analysis/voicing_finder.h"
#include "song/chord_define.h"
#include "song/song_edit.h"
#include "song/song_transpose.h"
#include "state/current_neck.h"
#include "state/fingering_ops.h"
#include "state/log.h"
#include "state/midi_output.h"
#include "state/song_files.h"
#include "state/song_state.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

// Nothing is written while logging is off. Every entry carries the "Song: " prefix.
void LogSong(Tavlo& tavlo, const std::string& text) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Song: " + text);
}

// With no Prompts attached the message is dropped, and only the log keeps the event.
void Tell(Tavlo& tavlo, const std::string& text, Icon icon) {
    if (tavlo.prompts != nullptr) tavlo.prompts->Ask(text, Buttons::Ok, icon, "Song");
}

// Builds what Save writes. The file's song is transposed by the chosen semitones. A capo directive
// is added only when the sheet's capo differs from the file's: for example, file capo 0 and sheet
// capo 2 write capo "2". With addDefines, each chord that has a grip also gets a define.
Song SavedSong(const SongState& s, bool addDefines) {
    Song song = TransposeSong(s.original, s.settings.transpose);
    if (s.sheet.capo != FileCapo(s.original)) {
        song = WithDirective(song, "capo", std::to_string(s.sheet.capo));
    }
    if (!addDefines) return song;
    std::vector<ChordDefine> defines;
    // grips.grips and fingers are indexed in step with sheet.chords. A chord without a grip gives
    // no define.
    for (std::size_t i = 0; i < s.sheet.chords.size(); ++i) {
        const std::optional<Voicing>& grip = s.sheet.grips.grips[i];
        if (!grip) continue;
        ChordDefine define{s.sheet.chords[i].symbol, {}, s.sheet.fingers[i]};
        // Only the first stringCount frets are copied, so a four-string grip yields four entries
        // however wide its frets array is.
        define.frets.assign(grip->frets.begin(), grip->frets.begin() + grip->stringCount);
        defines.push_back(std::move(define));
    }
    return WithDefines(song, defines);
}

}  // namespace

// The sheet is always rebuilt from the original and the settings, never from the previous sheet. A
// chosen index past the new chord count becomes -1.
void RefreshSong(const Tavlo& tavlo, SongState& s) {
    if (!s.loaded) return;
    s.sheet = MakeSongSheet(s.original, tavlo.chords, CurrentVoicingNeck(tavlo), s.settings);
    if (s.chosen >= static_cast<int>(s.sheet.chords.size())) s.chosen = -1;
}

bool OnSongOpened(Tavlo& tavlo, SongState& s, const std::filesystem::path& path) {
    SongReading reading = ReadSongFile(path);
    // On failure this returns before s is touched, so the song open before stays as it was.
    if (!reading.error.empty()) {
        LogSong(tavlo, "not opened " + path.string() + ": " + reading.error);
        Tell(tavlo, path.filename().string() + ": " + reading.error, Icon::Exclamation);
        return false;
    }
    // Starting from a fresh SongState clears the previous settings, the chosen chord and the note.
    s = SongState{};
    s.loaded = true;
    s.path = path;
    s.original = std::move(reading.song);
    s.note = reading.note;
    LogSong(tavlo, "opened " + path.string());
    RefreshSong(tavlo, s);
    if (!s.note.empty()) Tell(tavlo, s.note, Icon::Information);
    return true;
}

std::string SongToSave(const SongState& song, bool addDefines) {
    return WriteSong(SavedSong(song, addDefines));
}

bool OnSongSaved(Tavlo& tavlo, SongState& s, const std::filesystem::path& path, bool addDefines) {
    if (!s.loaded) return false;
    const Song saved = SavedSong(s, addDefines);
    if (const std::optional<std::string> failure = SaveSongFile(path, saved)) {
        LogSong(tavlo, "not saved " + path.string() + ": " + *failure);
        Tell(tavlo, "The song could not be saved to " + path.string() + ": " + *failure,
             Icon::Exclamation);
        return false;
    }
    LogSong(tavlo, "saved " + path.string());
    // What is on disk now is the song as read from now on.
    s.original = saved;
    s.path = path;
    // The saved file already holds the transposition and capo. Without this reset, the next
    // refresh would apply them a second time.
    s.settings = SongSettings{};
    RefreshSong(tavlo, s);
    return true;
}

void OnSongTransposed(Tavlo& tavlo, SongState& s, int step) {
    if (!s.loaded) return;
    // The step is wrapped back by one octave when the total passes ±kMaxSongTranspose. For
    // example, kMaxSongTranspose plus a step of 1 gives kMaxSongTranspose + 1 − 12.
    int transpose = s.settings.transpose + step;
    if (transpose > kMaxSongTranspose) transpose -= 12;
    if (transpose < -kMaxSongTranspose) transpose += 12;
    s.settings.transpose = transpose;
    // Fixes the capo the sheet shows now, so a suggested capo stays put instead of being suggested
    // again.
    s.settings.capo = s.sheet.capo;
    s.settings.suggestCapo = false;
    LogSong(tavlo, "transpose = " + std::to_string(transpose));
    RefreshSong(tavlo, s);
}

void OnSongCapoChosen(Tavlo& tavlo, SongState& s, int capo) {
    if (!s.loaded) return;
    // A value below 0 becomes 0, and one above kMaxSongCapo becomes kMaxSongCapo.
    s.settings.capo = std::clamp(capo, 0, kMaxSongCapo);
    s.settings.suggestCapo = false;
    LogSong(tavlo, "capo = " + std::to_string(*s.settings.capo));
    RefreshSong(tavlo, s);
}

void OnSongCapoSuggested(Tavlo& tavlo, SongState& s) {
    if (!s.loaded) return;
    // suggestCapo is on only for this one refresh. The capo the sheet then worked out is stored as
    // the chosen capo, so later refreshes keep it.
    s.settings.suggestCapo = true;
    RefreshSong(tavlo, s);
    s.settings.suggestCapo = false;
    s.settings.capo = s.sheet.capo;
    LogSong(tavlo, "capo suggested = " + std::to_string(s.sheet.capo));
}

void OnSongChordClicked(Tavlo& tavlo, SongState& s, int chord) {
    // An index out of range is ignored. A chord without a grip is still marked as chosen, but
    // nothing is fingered or sounded.
    if (chord < 0 || chord >= static_cast<int>(s.sheet.chords.size())) return;
    const std::optional<Voicing>& grip = s.sheet.grips.grips[static_cast<std::size_t>(chord)];
    s.chosen = chord;
    if (!grip) return;
    LogSong(tavlo, s.sheet.chords[static_cast<std::size_t>(chord)].symbol + " = " +
                       VoicingFretsText(*grip));
    for (std::size_t str = 0; str < tavlo.fingering.Fret.size(); ++str) {
        // Strings past the grip's stringCount or past kMaxStrings get -1, the value start-up gives
        // a string with nothing fingered.
        const bool onNeck = str < static_cast<std::size_t>(grip->stringCount) && str < kMaxStrings;
        tavlo.fingering.Fret[str] = onNeck ? grip->frets[str] : -1;
    }
    // The fingering is drawn first, then the analysis is refreshed, and only then is the chord
    // sounded.
    tavlo.views->UpdateFingering(-1);
    RefreshAfterFingeringChange(tavlo);
    SoundFingeredChord(tavlo, kSoundPress);
}

void OnSongChordReleased(Tavlo& tavlo) {
    SoundFingeredChord(tavlo, kSoundRelease);
}

bool SongChanged(const SongState& s) {
    // The transposition is taken modulo 12, so whole octaves count as unchanged. The capo is
    // compared from the sheet, which includes a suggested one, rather than from the settings.
    return s.loaded && (s.settings.transpose % 12 != 0 || s.sheet.capo != FileCapo(s.original));
}

}  // namespace tavlo
