// Fingers a grip needs, with one barre.

#include <gtest/gtest.h>

#include <string>

#include "analysis/fret_text.h"
#include "analysis/voicing_fingers.h"

namespace tavlo {
namespace {

struct FingerCase {
    const char* frets;
    int fingers;
    int fingersLowBarre;
    const char* why;
};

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
        const FretText frets = ParseFretText(c.frets);
        const FingerCount count = CountFingers(frets.frets);
        EXPECT_EQ(count.fingers, c.fingers);
        EXPECT_EQ(count.fingersLowBarre, c.fingersLowBarre);
    }
}

}  // namespace
}  // namespace tavlo
