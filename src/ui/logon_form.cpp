// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/logon_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "base/version.h"
#include "ui/artwork.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// The picture's size in hundredths of a millimetre; the window's size and
// the places of its controls follow from it.
constexpr double kPictureWidth = 12240;
constexpr double kPictureHeight = 7290;

// The version and the licence, as the package and the metainfo give them.
QString Notice() {
    return QString(
               "Tavlo %1 is free software: you may copy, change and pass it on under the terms "
               "of the GNU General Public License, version 3 or any later version "
               "(GPL-3.0-or-later). It comes with no warranty.")
        .arg(kVersion);
}

}  // namespace

// One class serves two uses, splash and About, both frameless; only About shows the notice and OK,
// because the splash has no way to be dismissed by them.
LogonForm::LogonForm(Use use, QWidget* parent)
    : QDialog(parent,
              (use == Use::Splash ? Qt::SplashScreen : Qt::Dialog) | Qt::FramelessWindowHint),
      informationLabel_(new QLabel(Notice(), this)),
      command1_(new QPushButton("OK", this)) {
    setObjectName("LogonForm");
    setWindowIcon(TavloIcon());
    informationLabel_->setObjectName("InformationLabel");
    informationLabel_->setWordWrap(true);
    // A translucent background lets the splash art painted behind the label show through.
    informationLabel_->setAttribute(Qt::WA_TranslucentBackground);
    QFont notice("Arial");
    notice.setPointSizeF(6.75);
    informationLabel_->setFont(notice);
    QPalette palette = informationLabel_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    informationLabel_->setPalette(palette);
    command1_->setObjectName("Command1");
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    informationLabel_->setVisible(use == Use::About);
    command1_->setVisible(use == Use::About);
    ApplyLayout();
}

// The window is 12240 / 1.7 = 7200 by 7290 / 1.62 = 4500 twips. OK sits at 7200 × 0.4 = 2880 and
// 4556.25 × 0.86 ≈ 3918 twips. The notice starts at 288 twips from the left and is the window
// width minus twice that, so it is centred.
void LogonForm::ApplyLayout() {
    QSize size = TwipsSize(kPictureWidth / 1.7, kPictureHeight / 1.62);
    setFixedSize(size);
    const double top = kPictureHeight / 1.6;
    const double left = kPictureWidth / 1.7;
    QPoint okAt = TwipsPoint(left * 0.4, top * 0.86);
    command1_->setGeometry(QRect(okAt, TwipsSize(1215, 375)));
    QPoint noticeAt = TwipsPoint(left * 0.04, top * 0.6);
    informationLabel_->setGeometry(noticeAt.x(), noticeAt.y(), size.width() - 2 * noticeAt.x(),
                                   TwipsToPixels(600));
    // Placed only after the size is fixed, because the centring depends on that size.
    move(CentredThirdDown(size, parentWidget()));
}

// Only the art is painted here; the label and button draw themselves over it.
void LogonForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintSplashArt(painter, rect());
}

}  // namespace tavlo
