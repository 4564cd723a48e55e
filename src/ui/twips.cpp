// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <cmath>

namespace tavlo {

// Rounds to the nearest pixel, with halves going away from zero. For example, 300 twips is exactly
// 20 pixels, while 112.5 twips is 7.5 and becomes 8.
int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Exact, with no rounding: 20 pixels give 300 twips.
double PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QPoint TwipsPoint(double left, double top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

QSize TwipsSize(double width, double height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

QRect TwipsRect(double left, double top, double width, double height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace tavlo
