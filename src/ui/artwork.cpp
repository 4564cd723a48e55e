// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "base/version.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

// The splash is drawn on a 480 x 300 canvas and scaled to its window.
constexpr double kCanvasWidth = 480;
constexpr double kCanvasHeight = 300;
// The fingerboard fills the canvas from y 0 to 150, and the parchment panel fills the rest down to
// 300.
constexpr double kBoardBottom = 150;
// The x of the nut's right edge: the ivory nut covers x 26 to 34, and the open and muted marks sit
// further left.
constexpr double kNut = 34;
// Only the first frets fit on the canvas: fret 12 falls at 34 + 900 × 0.5 = 484, just past the
// right edge at 480.
constexpr double kScale = 900;  // pixels from the nut to the bridge
constexpr int kStrings = 6;

const QColor kRosewoodLight(0x55, 0x2b, 0x16);
const QColor kRosewoodDark(0x2a, 0x13, 0x09);
const QColor kIvory(0xf3, 0xe9, 0xd2);
const QColor kParchmentLight(0xf8, 0xf1, 0xe0);
const QColor kParchmentDark(0xe9, 0xda, 0xb6);
const QColor kBrass(0xb8, 0x89, 0x3a);
const QColor kAmber(0xe8, 0xa3, 0x3d);
const QColor kInk(0x3a, 0x22, 0x12);

// Where fret n lies: each fret shortens the sounding string by a twelfth root of two.
double FretX(int n) {
    // Fret 1 falls at 34 + 900 × (1 − 0.944) ≈ 84.5. Fret 0 gives kNut itself, so FretX(n - 1) for
    // n = 1 is the nut.
    return kNut + kScale * (1.0 - std::pow(2.0, -n / 12.0));
}

// String 0 is the lowest and lies at the bottom, as the player looks down at the neck.
double StringY(int s) {
    // Strings are 21 pixels apart: string 0 lies at y 128 and string 5 at y 23.
    return 128.0 - s * 21.0;
}

void PaintBoard(QPainter& p) {
    QLinearGradient wood(0, 0, 0, kBoardBottom);
    wood.setColorAt(0, kRosewoodLight);
    wood.setColorAt(1, kRosewoodDark);
    p.fillRect(QRectF(0, 0, kCanvasWidth, kBoardBottom), wood);
    p.setPen(QPen(QColor(0x1e, 0x0d, 0x05, 90), 1));
    // There are 14 wavy lines, 10.5 apart from y 6 down to 142.5. Each line's sine is shifted by
    // i, so neighbouring lines do not run in step.
    for (int i = 0; i < 14; ++i) {  // a little grain
        QPainterPath grain;
        double y = 6 + i * 10.5;
        grain.moveTo(0, y);
        for (double x = 0; x <= kCanvasWidth; x += 20)
            grain.lineTo(x, y + 2.2 * std::sin(x / 37.0 + i));
        p.drawPath(grain);
    }
    p.fillRect(QRectF(kNut - 8, 0, 8, kBoardBottom), kIvory);
}

void PaintFretsAndInlays(QPainter& p) {
    for (int n = 1; n <= 12; ++n) {
        double x = FretX(n);
        // Each fret wire is 3 pixels wide and centred on FretX. The next line lays a lighter
        // 1-pixel highlight over its left edge.
        p.fillRect(QRectF(x - 1.5, 0, 3, kBoardBottom), QColor(0xcf, 0xcf, 0xc6));
        p.fillRect(QRectF(x - 1.5, 0, 1, kBoardBottom), QColor(0xf4, 0xf4, 0xee));
    }
    for (int n : {3, 5, 7, 9}) {
        // Each inlay sits halfway between frets n−1 and n and between strings 2 and 3, at y (86 +
        // 65) / 2 = 75.5.
        QPointF centre((FretX(n - 1) + FretX(n)) / 2, (StringY(2) + StringY(3)) / 2);
        // The focal point lies 2 pixels up and left of the centre, so the pearl's white highlight
        // sits off-centre.
        QRadialGradient pearl(centre, 7, centre - QPointF(2, 2));
        pearl.setColorAt(0, Qt::white);
        pearl.setColorAt(1, QColor(0xd9, 0xcf, 0xbc));
        p.setPen(Qt::NoPen);
        p.setBrush(pearl);
        p.drawEllipse(centre, 6.5, 6.5);
    }
}

void PaintStrings(QPainter& p) {
    for (int s = 0; s < kStrings; ++s) {
        // Widths run from 2.6 for string 0 down to 0.85 for string 5.
        double width = 2.6 - s * 0.35;
        p.setPen(QPen(QColor(0x6b, 0x5a, 0x44), width + 1));
        // A darker shadow, one pixel wider and one pixel lower, is drawn first so that the string
        // itself lies on top of it.
        p.drawLine(QPointF(kNut, StringY(s) + 1), QPointF(kCanvasWidth, StringY(s) + 1));
        // The three low strings take the wound string's golden colour, and the three high ones
        // take a plain steel grey.
        p.setPen(QPen(s < 3 ? QColor(0xd9, 0xc0, 0x8a) : QColor(0xe6, 0xe6, 0xe0), width));
        p.drawLine(QPointF(kNut, StringY(s)), QPointF(kCanvasWidth, StringY(s)));
    }
}

// C major in the open position: x 3 2 0 1 0 from the low string up.
struct ChordNote {
    // Counted as StringY counts: 0 is the lowest string.
    int string;
    // Fret 1 is the first fret after the nut; the dot goes between frets fret−1 and fret.
    int fret;
    const char* name;
};
// Strings 3 and 5 are left open and string 0 is muted; these are not listed here but drawn by hand
// in PaintChord and PaintChart.
constexpr std::array<ChordNote, 3> kOpenC = {{{1, 3, "C"}, {2, 2, "E"}, {4, 1, "C"}}};

void PaintChord(QPainter& p) {
    QFont font("Arial");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    for (const ChordNote& note : kOpenC) {
        // A dot goes midway between its frets, then 4 pixels toward the higher fret. For fret 3:
        // (132.2 + 177.2) / 2 + 4 ≈ 158.7.
        QPointF centre((FretX(note.fret - 1) + FretX(note.fret)) / 2 + 4, StringY(note.string));
        p.setPen(QPen(kRosewoodDark, 1.5));
        p.setBrush(kAmber);
        p.drawEllipse(centre, 8.5, 8.5);
        p.setPen(kInk);
        // The note name is centred in a 16-pixel square laid over the 8.5-radius dot.
        p.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter, note.name);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kIvory, 1.6));
    // Open strings get hollow rings 19 pixels left of the nut. The muted low string gets the cross
    // drawn just below.
    for (int s : {3, 5}) p.drawEllipse(QPointF(kNut - 19, StringY(s)), 5, 5);
    double y = StringY(0);
    p.drawLine(QPointF(kNut - 24, y - 5), QPointF(kNut - 14, y + 5));
    p.drawLine(QPointF(kNut - 24, y + 5), QPointF(kNut - 14, y - 5));
}

void PaintTitle(QPainter& p) {
    // The plate spans x 232 to 458 and y 18 to 116, so it lies over the fingerboard's right-hand
    // part.
    QRectF plate(232, 18, 226, 98);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x08, 0x02, 170));
    p.drawRoundedRect(plate, 10, 10);
    QFont title("Liberation Serif");
    title.setPixelSize(60);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 160));
    // The shadow's rectangle sits 3 pixels right of and 3 pixels below the ivory title's
    // rectangle, which is drawn over it next.
    p.drawText(plate.adjusted(3, 1, 3, -23), Qt::AlignCenter, "Tavlo");
    p.setPen(kIvory);
    p.drawText(plate.adjusted(0, -2, 0, -26), Qt::AlignCenter, "Tavlo");
    QFont sub("Arial");
    sub.setPixelSize(12);
    p.setFont(sub);
    p.setPen(kAmber);
    // The subtitle takes the plate's lower strip, from y 84 to 108.
    p.drawText(plate.adjusted(0, 66, 0, -8), Qt::AlignCenter,
               "the chord namer for fretted strings");
}

void PaintPanel(QPainter& p) {
    QLinearGradient paper(0, kBoardBottom, 0, kCanvasHeight);
    paper.setColorAt(0, kParchmentLight);
    paper.setColorAt(1, kParchmentDark);
    p.fillRect(QRectF(0, kBoardBottom, kCanvasWidth, kCanvasHeight - kBoardBottom), paper);
    // A 3-pixel brass stripe and a darker 1-pixel line under it divide the panel from the
    // fingerboard.
    p.fillRect(QRectF(0, kBoardBottom, kCanvasWidth, 3), kBrass);
    p.fillRect(QRectF(0, kBoardBottom + 3, kCanvasWidth, 1), QColor(0x7a, 0x55, 0x1f));
    QFont version("Arial");
    version.setPixelSize(11);
    p.setFont(version);
    p.setPen(kInk);
    // The version is right-aligned in the strip from x 300 to 464, just under the brass line.
    p.drawText(QRectF(300, kBoardBottom + 8, 164, 16), Qt::AlignRight | Qt::AlignVCenter,
               "Version " + QString(kVersion));
}

// One octave of piano keys from C with the chord's C, E and G marked.
void PaintKeys(QPainter& p) {
    const QRectF area(22, 232, 112, 50);
    // Each white key is 112 / 7 = 16 pixels wide.
    const double white = area.width() / 7;
    for (int k = 0; k < 7; ++k) {
        QRectF key(area.left() + k * white, area.top(), white, area.height());
        p.setPen(QPen(kInk, 1));
        // White keys 0, 2 and 4 are C, E and G, the notes of the C major chord.
        p.setBrush(k == 0 || k == 2 || k == 4 ? kAmber : QColor(Qt::white));
        p.drawRect(key);
    }
    p.setBrush(kInk);
    // Black keys follow white keys 0, 1, 3, 4 and 5; none follow E (2) or B (6). Each is 0.6 of a
    // white key wide, centred on the boundary, and 0.6 of a key high.
    for (int k : {0, 1, 3, 4, 5}) {
        p.drawRect(QRectF(area.left() + (k + 1) * white - white * 0.3, area.top(), white * 0.6,
                          area.height() * 0.6));
    }
}

// The same chord as a chart: strings upright, the nut on top.
void PaintChart(QPainter& p) {
    // Six strings 12 apart run from x 392 to 452, and three fret spaces 14 apart run down from y
    // 234.
    const double left = 392, top = 234, gap = 12, fretGap = 14;
    p.setPen(QPen(kInk, 1));
    for (int s = 0; s < kStrings; ++s)
        p.drawLine(QPointF(left + s * gap, top), QPointF(left + s * gap, top + 3 * fretGap));
    for (int f = 0; f <= 3; ++f) {
        p.setPen(QPen(kInk, f == 0 ? 3 : 1));
        p.drawLine(QPointF(left, top + f * fretGap), QPointF(left + 5 * gap, top + f * fretGap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const ChordNote& note : kOpenC) {
        // A string's index is its column from the left, so the low string is the leftmost. Each
        // dot sits in the middle of its fret space.
        p.drawEllipse(QPointF(left + note.string * gap, top + (note.fret - 0.5) * fretGap), 4, 4);
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // The open strings 3 and 5 get rings above the nut, and the muted string 0 gets a cross.
    for (int s : {3, 5}) p.drawEllipse(QPointF(left + s * gap, top - 7), 3, 3);
    p.drawLine(QPointF(left - 3, top - 10), QPointF(left + 3, top - 4));
    p.drawLine(QPointF(left - 3, top - 4), QPointF(left + 3, top - 10));
}

QPixmap IconPixmap(int size, bool question) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn on a 64-unit grid. At size 16 the grid shrinks by 0.25, at size 64 it is
    // drawn as is.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient wood(0, 0, 0, 64);
    wood.setColorAt(0, kRosewoodLight);
    wood.setColorAt(1, kRosewoodDark);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 11, 11);
    // The help icon stops after the question mark and draws no chart.
    if (question) {
        QFont font("Liberation Serif");
        font.setPixelSize(50);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kAmber);
        p.drawText(QRectF(2, 2, 60, 60), Qt::AlignCenter, "?");
        return pixmap;
    }
    const double left = 14, top = 14, gap = 9, fretGap = 12;
    // Below 24 pixels the grid is scaled by at most 0.33. The lines are drawn thicker, and only
    // strings 0, 2 and 4 are drawn, so they stay apart.
    p.setPen(QPen(kIvory, size < 24 ? 3 : 2));
    for (int s = 0; s < 5; s += size < 24 ? 2 : 1)
        p.drawLine(QPointF(left + s * gap, top), QPointF(left + s * gap, top + 3.4 * fretGap));
    // The nut is a solid bar along the chart's top, spanning all five string positions.
    p.fillRect(QRectF(left - 1, top - 4, 4 * gap + 2, 5), kIvory);
    for (int f = 1; f <= 3; ++f)
        p.drawLine(QPointF(left, top + f * fretGap), QPointF(left + 4 * gap, top + f * fretGap));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    // The dots sit on the second, third and fourth lines at frets 3, 2 and 1.
    for (QPointF dot :
         {QPointF(left + gap, top + 2.5 * fretGap), QPointF(left + 2 * gap, top + 1.5 * fretGap),
          QPointF(left + 3 * gap, top + 0.5 * fretGap)}) {
        p.drawEllipse(dot, 5.5, 5.5);
    }
    return pixmap;
}

// Every window hands all sizes to the window system as raw pixels when it is
// created; a 128-pixel size alone was two thirds of that at each start. Title
// bars and task lists use these sizes, and a menu entry uses the installed
// scalable icon.
QIcon MakeIcon(bool question) {
    QIcon icon;
    // Five sizes are painted from 16 to 64 pixels, each drawn afresh rather than scaled from one
    // picture.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(IconPixmap(size, question));
    return icon;
}

}  // namespace

void PaintSplashArt(QPainter& painter, const QRect& area) {
    // Saving and restoring the state leaves the caller's painter as it was, despite the transform,
    // clip, pens and brushes set below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.topLeft());
    // The width and height are scaled apart: a 960 × 600 area doubles both ways, while a square
    // area stretches the picture.
    painter.scale(area.width() / kCanvasWidth, area.height() / kCanvasHeight);
    // The clip holds drawing to the canvas, whatever spills past x 480, such as the grain, the
    // strings and the last fret.
    painter.setClipRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
    // The order of these steps sets what covers what: frets over wood, strings over frets, chord
    // dots over strings and the title plate over the board.
    PaintBoard(painter);
    PaintFretsAndInlays(painter);
    PaintStrings(painter);
    PaintChord(painter);
    PaintTitle(painter);
    PaintPanel(painter);
    PaintKeys(painter);
    PaintChart(painter);
    painter.setPen(QPen(kRosewoodDark, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel frame is inset by 1 pixel so that all of its width stays inside the clip.
    painter.drawRect(QRectF(1, 1, kCanvasWidth - 2, kCanvasHeight - 2));
    painter.restore();
}

QIcon TavloIcon() {
    // Every window asks for it; painting its six sizes again each time slowed the start.
    // Kept while the application lives: pixmaps must not outlive it.
    static QIcon* icon = nullptr;
    if (icon == nullptr) {
        icon = new QIcon(MakeIcon(false));
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    // Each caller gets a QIcon copy. QIcon is implicitly shared, so the copies share the painted
    // pixmaps.
    return *icon;
}

QIcon HelpIcon() {
    // The help icon is painted afresh on each call, unlike TavloIcon.
    return MakeIcon(true);
}

}  // namespace tavlo
