// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/score_form.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <utility>

#include "state/notation_window.h"
#include "state/tavlo.h"
#include "ui/artwork.h"
#include "ui/screen_fit.h"
#include "ui/staff_clef.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

QPointF Pixels(double xTwips, double yTwips) {
    // The layout gives twips; each coordinate is divided by kTwipsPerPixel, with no rounding, so
    // the painter receives fractional pixels.
    return {xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel};
}

QFont FontFor(StaffFont font) {
    // The switch has no default, so a font it does not list comes back as Arial at its default
    // size.
    QFont arial("Arial");
    switch (font) {
        case StaffFont::Small:
            arial.setPointSizeF(7);
            break;
        case StaffFont::SmallBold:
            arial.setPointSizeF(7);
            arial.setBold(true);
            break;
        case StaffFont::Title:
            arial.setPointSizeF(9);
            arial.setBold(true);
            break;
    }
    return arial;
}

void DrawLines(QPainter& painter, const std::vector<StaffLine>& lines) {
    for (const StaffLine& line : lines) {
        painter.drawLine(Pixels(line.x1, line.y1), Pixels(line.x2, line.y2));
    }
}

// Text placed by its top-left corner, as the layout gives it.
void DrawTexts(QPainter& painter, const std::vector<StaffText>& texts) {
    for (const StaffText& text : texts) {
        QFont font = FontFor(text.font);
        painter.setFont(font);
        QPointF topLeft = Pixels(text.left, text.top);
        // drawText places text by its baseline, so the ascent is added to the top: a top of 100 px
        // with an ascent of 9 gives a baseline at 109.
        painter.drawText(topLeft + QPointF(0, QFontMetricsF(font).ascent()),
                         QString::fromStdString(text.text));
    }
}

}  // namespace

StaffPicture::StaffPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    // paintEvent fills its whole rect with white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StaffPicture::SetDrawing(StaffDrawing drawing) {
    drawing_ = std::move(drawing);
    // update() schedules a repaint rather than painting now; several calls in a row paint once.
    update();
}

void StaffPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const StaffRect& clef = drawing_.clef;
    const QPointF size = Pixels(clef.width, clef.height);
    // The clef goes first so the staff lines are drawn over it.
    PaintTrebleClef(painter, QRectF(Pixels(clef.left, clef.top), QSizeF(size.x(), size.y())));
    painter.setPen(QPen(Qt::black, 1));
    DrawLines(painter, drawing_.staffLines);
    DrawLines(painter, drawing_.ledgerLines);
    // Antialiasing is switched on after the lines, so the lines stay crisp while the note heads
    // and texts are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    const QPointF radii = Pixels(kStaffHeadWidth / 2, kStaffHeadHeight / 2);
    for (const StaffHead& head : drawing_.heads) {
        painter.drawEllipse(Pixels(head.centreX, head.centreY), radii.x(), radii.y());
    }
    DrawTexts(painter, drawing_.accidentals);
    DrawTexts(painter, drawing_.names);
    DrawTexts(painter, drawing_.marks);
}

ScoreForm::ScoreForm(Tavlo& tavlo) : tavlo_(tavlo) {
    setObjectName("ScoreForm");
    setWindowTitle("Notation");
    setWindowIcon(TavloIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(2415, 3090));
    picture_ = new StaffPicture(this);
    picture_->setGeometry(
        TwipsRect(kStaffPictureLeft, kStaffPictureTop, kStaffPictureWidth, kStaffPictureHeight));
    octaveDown_ = new QPushButton("<<", this);
    octaveDown_->setObjectName("OctaveDownCommand");
    octaveDown_->setGeometry(TwipsRect(120, 2760, 375, 255));
    octaveDown_->setToolTip("Write the notes an octave lower");
    label1_ = new QLabel("Octave shift", this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(TwipsRect(720, 2760, 1125, 255));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    octaveUp_ = new QPushButton(">>", this);
    octaveUp_->setObjectName("OctaveUpCommand");
    octaveUp_->setGeometry(TwipsRect(1920, 2760, 375, 255));
    octaveUp_->setToolTip("Write the notes an octave higher");
    connect(octaveDown_, &QPushButton::clicked, this, [this] { OnOctaveDownClicked(tavlo_); });
    connect(octaveUp_, &QPushButton::clicked, this, [this] { OnOctaveUpClicked(tavlo_); });
}

void ScoreForm::setVisible(bool visible) {
    // show() calls this virtual, so Load runs on the first show and again after a close clears
    // loaded_.
    if (visible && !loaded_) Load();
    QWidget::setVisible(visible);
}

void ScoreForm::Load() {
    loaded_ = true;
    // The stored position is applied before QWidget::setVisible, so the window appears in place.
    MoveToStoredPosition(*this, tavlo_.windows.NotationLeft, tavlo_.windows.NotationTop);
    OnNotationWindowLoaded(tavlo_);
}

void ScoreForm::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        loaded_ = false;
        // The frame's top-left, title bar included, is stored as twips and handed to the core with
        // the unload.
        QPoint at = frameGeometry().topLeft();
        OnNotationWindowUnloaded(tavlo_, {static_cast<float>(PixelsToTwips(at.x())),
                                          static_cast<float>(PixelsToTwips(at.y()))});
    }
    // Accepting lets the window close; a repeat close with loaded_ already false skips the unload.
    event->accept();
}

void ScoreForm::UpdateNotation() {
    // Nothing is drawn while the core marks the notation window closed; the next open reloads it
    // through Load.
    if (!tavlo_.windows.NotationWindowOpen) return;
    picture_->SetDrawing(DrawNotation(tavlo_));
}

}  // namespace tavlo
