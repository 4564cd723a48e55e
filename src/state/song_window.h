// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Song window's handlers: open and save a song, transpose it, set or
// suggest the capo, and finger and sound a chord that is clicked. The song
// is the window's own state beside the program's; each handler works the
// sheet out again, and the window redraws after it.

#include <filesystem>
#include <string>

namespace tavlo {

struct Tavlo;
struct SongState;

// Reads the song; a file that cannot be read is named in a message and the
// song open before stays. Returns whether the song was opened.
bool OnSongOpened(Tavlo& tavlo, SongState& song, const std::filesystem::path& path);

// Writes the song in the key and with the capo chosen; with `addDefines`,
// a {define} line for each chord's chosen grip that the file does not
// define yet. Returns whether it was saved; a failure is named in a message.
bool OnSongSaved(Tavlo& tavlo, SongState& song, const std::filesystem::path& path, bool addDefines);

// Semitones up (above zero) or down, kept within an octave either way.
void OnSongTransposed(Tavlo& tavlo, SongState& song, int step);
void OnSongCapoChosen(Tavlo& tavlo, SongState& song, int capo);
void OnSongCapoSuggested(Tavlo& tavlo, SongState& song);

// The chord's grip onto the fingerboard, every view following, and sounded.
void OnSongChordClicked(Tavlo& tavlo, SongState& song, int chord);
void OnSongChordReleased(Tavlo& tavlo);

// Works the sheet out again for the current instrument and tuning.
void RefreshSong(const Tavlo& tavlo, SongState& song);

// Whether the song on screen differs from the file (a transposition or a
// capo that Save would write).
bool SongChanged(const SongState& song);

// The song's bytes as Save writes them.
std::string SongToSave(const SongState& song, bool addDefines);

}  // namespace tavlo
