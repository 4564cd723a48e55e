// SPDX-License-Identifier: GPL-3.0-or-later
// Stored window positions that would open a window out of reach.

#include <gtest/gtest.h>

#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {
namespace {

const QRect kLaptop(0, 0, 1366, 768);
const QRect kRightMonitor(1366, 0, 1920, 1080);

struct FitCase {
    const char* what;
    QRect frame;
    QList<QRect> screens;
    QPoint expected;
};

TEST(ScreenFitTest, MovesOnlyFramesThatLeaveEveryScreen) {
    // Each case maps a frame and its screens to the expected top-left corner. The
    // saved-on-a-larger-monitor case is pulled to 1366 − 624 = 742 and 768 − 60 = 708. The case
    // beyond the second monitor lands at 1366 + 1920 − 400 = 2886. The straddling frame spans 1300
    // to 1700, so 66 px lie on the laptop and 334 on the monitor, and it moves onto the monitor.
    const FitCase cases[] = {
        {"inside: kept", {100, 50, 624, 60}, {kLaptop}, {100, 50}},
        {"on the second monitor: kept",
         {2000, 900, 400, 100},
         {kLaptop, kRightMonitor},
         {2000, 900}},
        {"saved on a larger monitor", {3000, 2000, 624, 60}, {kLaptop}, {742, 708}},
        {"above and left of the screen", {-500, -300, 624, 60}, {kLaptop}, {0, 0}},
        {"half over the right edge", {1000, 100, 624, 60}, {kLaptop}, {742, 100}},
        {"beyond the second monitor: onto it",
         {3400, 100, 400, 100},
         {kLaptop, kRightMonitor},
         {2886, 100}},
        {"straddling two monitors: onto the larger share",
         {1300, 100, 400, 100},
         {kLaptop, kRightMonitor},
         {1366, 100}},
        {"larger than the screen: its corner on it", {200, 200, 2000, 1000}, {kLaptop}, {0, 0}},
        {"no screens known: kept", {5000, 5000, 10, 10}, {}, {5000, 5000}},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitOnScreens(c.frame, c.screens), c.expected) << c.what;
}

TEST(TwipsTest, FifteenTwipsMakeOnePixel) {
    // 9360 / 15 = 624. A part pixel is rounded to the nearest, so 7 twips (0.47) gives 0 and 8
    // twips (0.53) gives 1.
    EXPECT_EQ(TwipsToPixels(9360), 624);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(-795), -53);
    EXPECT_EQ(PixelsToTwips(38), 570);
    // Each field is converted on its own: 1080 / 15 = 72, 240 / 15 = 16, 4695 / 15 = 313 and 975 /
    // 15 = 65.
    EXPECT_EQ(TwipsRect(1080, 240, 4695, 975), QRect(72, 16, 313, 65));
}

}  // namespace
}  // namespace tavlo
