// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The treble (G) clef of the notation window, drawn with QPainter in place of
// a stored picture.

#include <QRectF>

class QPainter;

namespace tavlo {

// Paints a black G clef into the box that the stored clef picture would fill:
// its curl wraps the staff's G line, which lies 58% of the way down the box,
// and one staff space is 12% of the box's height (90 of 825 twips).
void PaintTrebleClef(QPainter& painter, const QRectF& box);

}  // namespace tavlo
