// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window and control sizes are given in twips (1440 per inch). At Qt's
// logical 96 dots per inch one logical pixel is 15 twips; every size and
// position goes through these helpers so the windows keep their proportions.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavlo {

inline constexpr double kTwipsPerPixel = 15.0;

int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

QPoint TwipsPoint(double left, double top);
QSize TwipsSize(double width, double height);
QRect TwipsRect(double left, double top, double width, double height);

}  // namespace tavlo
