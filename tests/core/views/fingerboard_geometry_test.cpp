// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "views/fingerboard_geometry.h"

namespace tavlo::test {
namespace {

// Rows step 360 twips per string from 1995 for string 0 up to 195 for string 5 (string 2 at 1995 −
// 720 = 1275); every label is 360 by 255 twips.
TEST(FingerboardGeometry, LabelsSitInTheirRowsAndColumns) {
    struct Case {
        int s, f;
        TwipsArea want;
    };
    const Case cases[] = {
        {0, 0, {15, 1995, 360, 255}},     // String1 at the nut, bottom row
        {5, 0, {15, 195, 360, 255}},      // String6 at the nut, top row
        {2, 1, {630, 1275, 360, 255}},    //
        {3, 6, {3015, 915, 360, 255}},    // the narrower step after fret 5
        {0, 17, {8295, 1995, 360, 255}},  // the last fret
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringLabelArea(c.s, c.f), c.want) << c.s << "," << c.f;
    }
}

TEST(FingerboardGeometry, DotsCentreUnderTheirFretAndAcrossTheStrings) {
    EXPECT_EQ(FretDotArea(1, 6), (TwipsArea{678, 1087.5, 255, 255}));
    // Going by these two cases, each fret past the first adds 478.5 twips to a dot's left, and the
    // dot's height varies with the string count.
    EXPECT_EQ(FretDotArea(12, 4), (TwipsArea{478.5 * 11 + 678, 1447.5, 255, 255}));
    // Halfway between the lowest and the highest string in use.
    for (int strings : {3, 4, 5, 6}) {
        const TwipsArea dot = FretDotArea(5, strings);
        const double middle = (StringLineY(0) + StringLineY(strings - 1)) / 2;
        EXPECT_NEAR(dot.top + dot.height / 2, middle, 10) << strings;
    }
}

TEST(FingerboardGeometry, EachFretLabelLiesBelowTheWireThatEndsItsSpace) {
    // Each fret's label must start after the wire before it, and its centre must lie before the
    // wire that ends its space.
    for (int f = 1; f <= 17; ++f) {
        const TwipsArea label = StringLabelArea(0, f);
        EXPECT_GT(FretWireX(f), label.left + label.width / 2) << f;
        EXPECT_LT(FretWireX(f - 1), label.left) << f;
    }
    // The nut label must end before wire 0.
    EXPECT_LT(StringLabelArea(0, 0).left + StringLabelArea(0, 0).width, FretWireX(0));
}

TEST(FingerboardGeometry, CapoCoversTheWireOfItsFret) {
    // Capo 0 gives no capo area at all.
    EXPECT_FALSE(CapoArea(0, 6).has_value());
    for (int capo : {1, 5, 12}) {
        const auto area = CapoArea(capo, 6);
        ASSERT_TRUE(area.has_value());
        EXPECT_LT(area->left, FretWireX(capo));
        EXPECT_GT(area->left + area->width, FretWireX(capo));
        // Y grows downward, so string 5 is the top line: the bar reaches above it and below string
        // 0.
        EXPECT_LT(area->top, StringLineY(5));
        EXPECT_GT(area->top + area->height, StringLineY(0));
    }
    // Four strings: the bar stops above the fourth string.
    EXPECT_GT(CapoArea(2, 4)->top, StringLineY(5));
}

TEST(FingerboardGeometry, CaptionNamesInstrumentTuningAndCapo) {
    const std::array<std::string, 6> standard = {"E", "A", "D", "G", "B", "E"};
    // Each name is followed by a space, and ", capo  2" with two spaces is added only for a
    // nonzero capo.
    EXPECT_EQ(FingerboardCaption("Guitar", standard, 6, 2),
              "Fingerboard: Guitar, tuned E A D G B E , capo  2");
    EXPECT_EQ(FingerboardCaption("Guitar", standard, 6, 0),
              "Fingerboard: Guitar, tuned E A D G B E ");
    // The string count limits the names, so the empty fifth and sixth names are not printed; with
    // 0 strings the tuning is empty.
    EXPECT_EQ(FingerboardCaption("Ukulele", {"G", "C", "E", "A", "", ""}, 4, 0),
              "Fingerboard: Ukulele, tuned G C E A ");
    EXPECT_EQ(FingerboardCaption("", standard, 0, 0), "Fingerboard: , tuned ");
}

TEST(FingerboardGeometry, ALeftHandedNeckIsTheWindowInAMirror) {
    const TwipsArea nut = MirroredForHand(StringLabelArea(0, 0), true);
    const TwipsArea first = MirroredForHand(StringLabelArea(0, 1), true);
    // The mirror maps x to kFingerboardWidth − x, so the mirrored right edge equals the width
    // minus the original left.
    EXPECT_DOUBLE_EQ(nut.left + nut.width, kFingerboardWidth - StringLabelArea(0, 0).left);
    EXPECT_LT(first.left, nut.left) << "frets count to the left";
    EXPECT_EQ(first.top, StringLabelArea(0, 1).top);
    EXPECT_EQ(first.width, StringLabelArea(0, 1).width);
    // Mirroring twice restores the original area, and with the flag false the area comes back
    // unchanged.
    EXPECT_EQ(MirroredForHand(first, true), StringLabelArea(0, 1));
    EXPECT_EQ(MirroredForHand(StringLabelArea(3, 5), false), StringLabelArea(3, 5));
}

}  // namespace
}  // namespace tavlo::test
