// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The song as a songbook page in a PDF: title, key and capo, the strip of
// charts, then the lyrics with their chords. Pages break between lines,
// never inside one (a chord stays with its lyric line).

#include <QString>
#include <string>

namespace tavlo {

struct Tavlo;
struct SongState;

// Writes the open song; returns what went wrong, or nothing.
std::string ExportSongPdf(const Tavlo& tavlo, const SongState& song, const QString& path);

}  // namespace tavlo
