// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fingerboard's drawn pictures: a maple neck seen from above with its
// nut, 17 fret wires and the strings in use, the position dots, and the capo.

#include <QRect>
#include <vector>

class QPainter;

namespace tavlo {

// Paints the neck for 3 to 6 strings into the area (the window's twips
// scaled to it); other string counts paint nothing but the background.
void PaintNeck(QPainter& painter, const QRect& area, int stringCount);

// A position dot: white with a black border.
void PaintFretDot(QPainter& painter, const QRectF& dot);

// The capo bar, filling the area from top to bottom.
void PaintCapo(QPainter& painter, const QRect& area);

}  // namespace tavlo
