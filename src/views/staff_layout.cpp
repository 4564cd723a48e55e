// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/staff_layout.h"

#include <cstdlib>

#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr double kMiddleCY = 1245;
constexpr double kStepHeight = 45;
constexpr double kLineLeft = 75;
constexpr double kLineRight = 3075;
constexpr double kNoteSpacing = 255;
constexpr double kLedgerHalfWidth = 112.5;
constexpr double kNameTop = 2100;
constexpr double kMarkLeft = 195;
constexpr int kBottomLine = 2;
constexpr int kTopLine = 10;

// Rounds toward negative infinity, unlike plain division: FloorDiv(-1, 12) is -1, so a pitch below
// semitone 0 falls in the octave below.
int FloorDiv(int value, int divisor) {
    int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Steps 10, 8, 6, 4 and 2, so the lines come out top to bottom.
std::vector<StaffLine> FiveLines() {
    std::vector<StaffLine> lines;
    for (int step = kTopLine; step >= kBottomLine; step -= 2) {
        lines.push_back({kLineLeft, StaffY(step), kLineRight, StaffY(step)});
    }
    return lines;
}

// Ledger lines on the even positions between the note and the staff.
void AddLedgerLines(std::vector<StaffLine>& lines, int step, double centreX) {
    auto add = [&](int k) {
        lines.push_back(
            {centreX - kLedgerHalfWidth, StaffY(k), centreX + kLedgerHalfWidth, StaffY(k)});
    };
    // Above the staff the first ledger line is step 12; below it, an odd step is first raised to
    // the even step above, so step -5 gets lines at -4, -2 and 0.
    if (step > kTopLine + 1) {
        for (int k = kTopLine + 2; k <= step; k += 2) add(k);
    } else if (step < 1) {
        for (int k = step + (std::abs(step) % 2); k <= 0; k += 2) add(k);
    }
}

}  // namespace

int LookupScoreOffset(std::string_view name) {
    if (name.empty()) return -1;
    switch (name.front()) {
        case 'C':
            return 0;
        case 'D':
            return 1;
        case 'E':
            return 2;
        case 'F':
            return 3;
        case 'G':
            return 4;
        case 'A':
            return 5;
        case 'B':
            return 6;
        default:
            return -1;
    }
}

int NoteStaffStep(std::string_view name, int pitch, int octaveShift) {
    // Semitone 12 gives octave 0, so middle C lands on step 0; an E at semitone 4 gives octave -1
    // and step -7 + 2 = -5.
    int octave = FloorDiv(pitch, 12) - 1;
    const std::string plain = LookupNoteName(((pitch % 12) + 12) % 12);
    // The octave is corrected only when the name's letter differs from the first letter of the
    // pitch class's default name.
    const bool otherLetter = !name.empty() && name.front() != plain.front();
    if (StartsWith(name, "Cb") && otherLetter) ++octave;
    if (StartsWith(name, "B#") && otherLetter) --octave;
    return 7 * octave + LookupScoreOffset(name) + 7 * octaveShift;
}

double StaffY(int step) {
    return kMiddleCY - kStepHeight * step;
}

StaffDrawing LayOutStaff(const std::vector<StaffNote>& notes, int octaveShift,
                         const std::string& title) {
    StaffDrawing drawing;
    drawing.clef = {-75, 585, 600, 825};
    drawing.staffLines = FiveLines();
    double n = 0;  // how far the next note moves right
    bool first = true;
    int previousStep = 0;
    for (const StaffNote& note : notes) {
        const std::string& name = note.name;
        const int step = NoteStaffStep(name, note.pitch, octaveShift);
        drawing.steps.push_back({note.string, step});
        const double y = StaffY(step);
        // Room for the accidental, except before the first note.
        if (name.size() > 1 && n != 0) n -= 81;
        // A double accidental far from its neighbour cannot clash with it.
        if (!first && name.size() > 2 && std::abs(step - previousStep) > 2) n -= 75;
        // The accidental goes before the head, and the head then moves right by 75 for one sign or
        // 165 for two. Trace E then F#: E's head sits at 435 and n becomes 255; F# pulls n back to
        // 174, puts its sharp at 534 and its head at 684.
        if (name.size() > 1) {
            drawing.accidentals.push_back({n + 360, y - 101.25, name.substr(1), StaffFont::Small});
            n += name.size() == 2 ? 75 : 165;
        }
        const double centreX = n + 435;
        drawing.heads.push_back({centreX, y});
        AddLedgerLines(drawing.ledgerLines, step, centreX);
        // Names of three or more characters start 75 twips further left than shorter ones.
        drawing.names.push_back(
            {n + (name.size() > 2 ? 285 : 360), kNameTop, name, StaffFont::Small});
        n += kNoteSpacing;
        first = false;
        previousStep = step;
    }
    // Only a shift of exactly one octave either way gets the 8: at -1 it stands at y 525, above
    // the top line at 795; at +1 at 1260, below the bottom line at 1155.
    if (octaveShift == -1) drawing.marks.push_back({kMarkLeft, 525, "8", StaffFont::SmallBold});
    if (octaveShift == 1) drawing.marks.push_back({kMarkLeft, 1260, "8", StaffFont::SmallBold});
    drawing.marks.push_back({75, 0, title, StaffFont::Title});
    return drawing;
}

}  // namespace tavlo
