// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping windows within reach: a position stored on a larger or a
// disconnected monitor must not open a window where nobody can grab it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavlo {

// The top-left corner for a window frame so that it lies on a screen: kept
// when the frame already lies wholly on one, else moved onto the screen
// nearest to it (the one it overlaps most, or the closest one) and pushed
// inside that screen's edges. A frame larger than the screen keeps its
// top-left corner on it. With no screens the position is kept.
QPoint FitOnScreens(const QRect& frame, const QList<QRect>& screens);

// The same against the screens attached now.
QPoint FitOnScreen(const QRect& frame);

// Centred horizontally, top at a third of the free height: where the
// program's dialogs open. Uses the screen of the given widget or the primary.
QPoint CentredThirdDown(QSize size, const QWidget* onScreenOf = nullptr);

// Moves a top-level window to a stored position given in twips, onto a screen.
void MoveToStoredPosition(QWidget& window, float leftTwips, float topTwips);

}  // namespace tavlo
