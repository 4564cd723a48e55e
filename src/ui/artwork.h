// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlo's own artwork, drawn with QPainter: the splash picture and the
// window icons.

#include <QIcon>
#include <QRect>

class QPainter;

namespace tavlo {

// The splash picture scaled into the rectangle: a rosewood fingerboard with a
// fingered chord and the program's name above a parchment panel.
void PaintSplashArt(QPainter& painter, const QRect& area);

// The program's icon: a chord chart on rosewood.
QIcon TavloIcon();

// The help window's icon: a question mark on rosewood.
QIcon HelpIcon();

}  // namespace tavlo
