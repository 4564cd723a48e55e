// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "ui/twips.h"

namespace tavlo {

namespace {

// Widened to long long before multiplying, so the area of two large rectangles cannot overflow
// int; zero when they do not intersect at all.
long long OverlapArea(const QRect& a, const QRect& b) {
    QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// Squared distance between two rectangles; 0 when they touch or overlap.
long long GapSquared(const QRect& a, const QRect& b) {
    // On each axis at most one of the two one-sided gaps can be positive, and max with 0 drops the
    // negative ones; e.g. a spanning x 0..99 and b starting at x 150 gives dx = 150 - 99 = 51.
    long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

// Precondition: screens is not empty, since front() is read; FitOnScreens checks this. The most
// overlap wins, and on equal overlap (usually zero, a frame on no screen) the smaller gap wins;
// bestOverlap starts at -1 so the first screen is always taken. The result refers into screens, so
// that list must outlive it.
const QRect& NearestScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect* best = &screens.front();
    long long bestOverlap = -1;
    long long bestGap = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        long long overlap = OverlapArea(frame, screen);
        long long gap = GapSquared(frame, screen);
        if (overlap > bestOverlap || (overlap == bestOverlap && gap < bestGap)) {
            best = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return *best;
}

QList<QRect> ScreenRects() {
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) rects.append(screen->geometry());
    return rects;
}

}  // namespace

QPoint FitOnScreens(const QRect& frame, const QList<QRect>& screens) {
    // With no screen to fit against, the stored position is kept as it is.
    if (screens.isEmpty()) return frame.topLeft();
    for (const QRect& screen : screens) {
        if (screen.contains(frame)) return frame.topLeft();
    }
    const QRect& screen = NearestScreen(frame, screens);
    // min first pulls the frame left until its right edge fits, then max keeps the left edge on
    // screen. Screen 0..1919, frame left 1800 width 400: min(1800, 1520) = 1520, max(0, 1520) =
    // 1520. Width 2500: min(1800, -580) = -580, max gives 0. The top is clamped the same way.
    int left = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    int top = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {left, top};
}

QPoint FitOnScreen(const QRect& frame) {
    return FitOnScreens(frame, ScreenRects());
}

// A null widget, or one with no screen, falls back to the primary screen; with no screen at all
// the origin is returned. Only the top is clamped at 0: a 1920x1080 screen and a 400x300 dialog
// give left 760, top 780 / 3 = 260.
QPoint CentredThirdDown(QSize size, const QWidget* onScreenOf) {
    const QScreen* screen = onScreenOf != nullptr ? onScreenOf->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0};
    QRect area = screen->geometry();
    return {area.left() + (area.width() - size.width()) / 2,
            area.top() + std::max(0, (area.height() - size.height()) / 3)};
}

// The frame keeps the window's current frame size, and only the top-left corner comes from the
// stored twips.
void MoveToStoredPosition(QWidget& window, float leftTwips, float topTwips) {
    QRect frame(TwipsPoint(leftTwips, topTwips), window.frameGeometry().size());
    window.move(FitOnScreen(frame));
}

}  // namespace tavlo
