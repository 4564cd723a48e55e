// SPDX-License-Identifier: GPL-3.0-or-later
// Fingers a grip needs, with one barre.

#include <gtest/gtest.h>

#include <string>

#include "analysis/fret_text.h"
#include "analysis/voicing_fingers.h"
#include "analysis/voicing_hand.h"

namespace tavlo {
namespace {

// fingersLowBarre is the count when the one barre lies at the grip's lowest fret; fingers is the
// count with the barre at whichever fret saves most.
struct FingerCase {
    const char* frets;
    int fingers;
    int fingersLowBarre;
    const char* why;
};

// In x35553, five strings are fretted. A barre at 5 covers three strings and leaves the two 3s, so
// 3 fingers. A barre at 3 covers those two and leaves three strings at 5, so 4.
TEST(CountFingers, SavesFingersWithOneBarre) {
    const FingerCase cases[] = {
        {"x32010", 3, 3, "open C: no barre"},
        {"000000", 0, 0, "nothing fretted"},
        {"133211", 4, 4, "E-shape barre: three strings at fret 1 under one finger"},
        {"x02220", 1, 1, "A major: one finger across three strings"},
        {"x35553", 3, 4, "a barre at fret 5 saves more than one at fret 3"},
        {"x57775", 3, 4, "A-shape D"},
        {"103211", 4, 4, "the open string ends the barre: fret 1 low E needs its own finger"},
        {"x7678x", 4, 4, "the lower fret 6 ends a barre at 7"},
        {"131211", 3, 3, "E-shape seventh: four strings at fret 1"},
        {"3x34xx", 3, 3, "a muted string in between"},
        {"1x1111", 2, 2, "the muted string ends the run"},
        {"244222", 3, 3, "barre across all six"},
    };
    for (const FingerCase& c : cases) {
        SCOPED_TRACE(std::string(c.frets) + ": " + c.why);
        // Frets may be one character per string, or comma-separated when a fret has two digits, as
        // in x,8,0,10,9,8.
        const FretText frets = ParseFretText(c.frets);
        const FingerCount count = CountFingers(frets.frets);
        EXPECT_EQ(count.fingers, c.fingers);
        EXPECT_EQ(count.fingersLowBarre, c.fingersLowBarre);
    }
}

struct HandCase {
    const char* frets;
    const char* fingers;    // "" when no hand holds the grip
    const char* withThumb;  // the same with the thumb allowed
    const char* why;
};

// FingerGrip gives no value when no hand can hold the grip. FingeringText writes one character per
// string, with T for the thumb. In 103211 the open A stops the barre, so only the thumb can take
// the low F: T04312.
TEST(FingerGrip, HoldsWhatAHandHolds) {
    const HandCase cases[] = {
        {"x32010", "x32010", "x32010", "open C: one finger a fret"},
        {"022100", "023100", "023100", "open E: the lower finger on the lower string"},
        {"x02220", "x01230", "x01230", "open A: three fingers rather than a barre"},
        {"133211", "134211", "134211", "E-shape F: the index barre under the others"},
        {"x35553", "x13331", "x13331", "A-shape C: a ring-finger barre above the index"},
        {"1x3231", "1x3241", "1x3241", "F6: the barre damps the muted A"},
        {"xx0232", "xx0132", "xx0132", "D: the ring finger between two at fret 2"},
        {"x,8,0,10,9,8", "x10432", "x10432", "fingers in a line back to the middle finger"},
        {"000000", "000000", "000000", "nothing fretted"},
        {"x10331", "", "", "B flat: the open D stops the barre, fingers would cross"},
        {"103211", "", "T04312", "F: the open A stops the barre; the thumb takes the low F"},
        {"x10231", "", "", "B flat maj7: the middle finger past two fingers"},
        {"102210", "", "T02310", "F maj7: a barre at fret 2 between two at fret 1"},
        {"101211", "", "T01423", "F7: a second barre at the index's fret"},
        {"111111", "111111", "111111", "one barre across all"},
        {"1357xx", "", "", "fingers one and two four frets apart"},
        {"12345x", "", "T1234x", "five frets pressed: only with the thumb as a fifth"},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(std::string(c.frets) + ": " + c.why);
        const FretText frets = ParseFretText(c.frets);
        // Stopping at a parse error keeps FingerGrip from seeing a partly read grip.
        ASSERT_TRUE(frets.error.empty());
        const std::optional<HandFingering> plain = FingerGrip(frets.frets);
        const std::optional<HandFingering> thumb = FingerGrip(frets.frets, {.thumb = true});
        // An empty expected text stands for no fingering at all.
        EXPECT_EQ(plain ? FingeringText(*plain, frets.frets) : "", c.fingers);
        EXPECT_EQ(thumb ? FingeringText(*thumb, frets.frets) : "", c.withThumb);
    }
}

}  // namespace
}  // namespace tavlo
