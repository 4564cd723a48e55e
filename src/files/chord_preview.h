// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small chart of a stored chord that the Chord Archiver shows: what to
// draw, in millimetres from the top left of the picture.

#include <string>
#include <vector>

#include "files/chord_file_record.h"

namespace tavlo {

struct PreviewLine {
    double x1, y1, x2, y2;
    int penWidth;  // in pixels
};

struct PreviewCircle {
    double x, y, radius;
    bool filled;
};

// Text whose top left corner stands at (x, y).
struct PreviewText {
    double x, y;
    std::string text;
    int points;
    bool bold;
};

struct ChordPreview {
    std::vector<PreviewLine> lines;
    std::vector<PreviewCircle> circles;
    std::vector<PreviewText> texts;
    int baseFret = 0;  // rows 1..5 show frets baseFret + 1 .. baseFret + 5
};

// The chart of a record: grid, crosses over muted strings, open circles for
// strings open at the capo, dots for fretted ones, the position of the
// lowest fretted note, the open-string names, the capo fret and the chord's name.
ChordPreview LayoutChordPreview(const ChordFileRecord& record);

// What the picture says about a file that is no chord file.
ChordPreview InvalidChordPreview();

}  // namespace tavlo
