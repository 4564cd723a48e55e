// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every element of the notation window's staff goes, in twips of the
// staff picture. Pure functions: the widget paints the drawing as it is.
//
// A staff position counts diatonic steps with 0 = middle C, which Tavlo's
// semitone numbering puts at semitone 12. So a guitar's open low E (semitone
// 4) stands at position -5, three ledger lines below the treble staff, as
// guitar music is written; the staff's bottom line is position 2 (E), its top
// line position 10 (F).

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Offset of a note name's letter within the octave: C 0, D 1, ... B 6; any
// other first character -1.
int LookupScoreOffset(std::string_view name);

// The staff position of a note called `name` that sounds semitone `pitch`,
// moved by whole octaves. The octave follows the pitch, except that a C flat
// sounds in the octave below its letter (Cb4 is B3) and a B sharp in the
// octave above (B#3 is C4), so those two are written one octave further out.
int NoteStaffStep(std::string_view name, int pitch, int octaveShift);

// The height of a staff position.
double StaffY(int step);

// One played string, in string order.
struct StaffNote {
    int string = 0;
    int pitch = 0;  // semitone number: open pitch + fret
    std::string name;
};

enum class StaffFont {
    Small,      // Arial 7: accidentals, note names
    SmallBold,  // Arial 7 bold: the octave mark
    Title       // Arial 9 bold: the chord name
};

struct StaffText {
    double left = 0;  // top-left corner of the text
    double top = 0;
    std::string text;
    StaffFont font = StaffFont::Small;

    bool operator==(const StaffText&) const = default;
};

struct StaffLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const StaffLine&) const = default;
};

// A filled note head: an ellipse of kStaffHeadWidth by kStaffHeadHeight.
struct StaffHead {
    double centreX = 0;
    double centreY = 0;

    bool operator==(const StaffHead&) const = default;
};

struct StaffRect {
    double left = 0, top = 0, width = 0, height = 0;
};

inline constexpr double kStaffHeadWidth = 150;
inline constexpr double kStaffHeadHeight = 75;
// The staff picture inside the window.
inline constexpr double kStaffPictureLeft = 75;
inline constexpr double kStaffPictureTop = 75;
inline constexpr double kStaffPictureWidth = 2250;
inline constexpr double kStaffPictureHeight = 2565;

struct StaffStepOf {
    int string = 0;
    int step = 0;

    bool operator==(const StaffStepOf&) const = default;
};

struct StaffDrawing {
    StaffRect clef;
    std::vector<StaffLine> staffLines;  // the five lines, top to bottom
    std::vector<StaffLine> ledgerLines;
    std::vector<StaffHead> heads;
    std::vector<StaffText> accidentals;
    std::vector<StaffText> names;
    std::vector<StaffText> marks;  // the octave mark "8" and the title
    std::vector<StaffStepOf> steps;
};

// Lays the notes out left to right, each 255 twips after the one before,
// less the room that an accidental takes back; a chord is not stacked.
StaffDrawing LayOutStaff(const std::vector<StaffNote>& notes, int octaveShift,
                         const std::string& title);

}  // namespace tavlo
