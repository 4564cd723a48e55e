// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A song's lyrics laid out as a songbook prints them: each chord above the
// syllable it stands on, chords pushed apart where a syllable is narrower
// than its chord, comments in italics, choruses indented. The same rows
// serve the window and the printed page, so both show one layout.

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace tavlo {

struct SongSheet;

struct SongText {
    QRectF box;  // where the text's line box lies
    QString text;
    int chord = -1;  // an index into SongSheet::chords for a chord, else -1
    bool italic = false;
    bool verbatim = false;  // a tab or grid line, in a fixed-pitch font
    bool heading = false;   // "Chorus", "Verse", ... in bold
};

// One row of the page: a line and the chords above it, never split by a page end.
struct SongRow {
    double top = 0;
    double height = 0;
    std::vector<SongText> texts;
};

struct SongFonts {
    QFont lyrics;
    QFont chords;
    QFont fixed;
};

// The rows from the top of the lyrics down; a line runs as wide as it is.
std::vector<SongRow> LayOutSong(const SongSheet& sheet, const SongFonts& fonts);

// The fonts in a size: chords bold in the same family as the lyrics.
SongFonts SongFontsOfSize(double pointSize);

}  // namespace tavlo
