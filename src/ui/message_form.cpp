// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/artwork.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

// With no title bar there is no close button; closeEvent and reject below still send every way out
// through accept, so exec always ends Accepted.
MessageForm::MessageForm(const MessageDialogContent& content, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint) {
    setObjectName("MessageForm");
    setWindowIcon(TavloIcon());
    // The fields below are placed by absolute twips rectangles inside this fixed size, so changing
    // the size means checking each TwipsRect against it.
    setFixedSize(TwipsSize(5865, 2970));

    AddCaption("Tavlo message", TwipsRect(1080, 0, 1935, 255));
    // Fields start 1080 twips from the left, clear of the icon that paintEvent draws from 240 to
    // 960 twips.
    messageLabel_ =
        AddField(QString::fromStdString(content.messageText), TwipsRect(1080, 240, 4695, 975));
    messageLabel_->setObjectName("MessageLabel");
    messageLabel_->setWordWrap(true);
    messageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddCaption("Tavlo message code", TwipsRect(1080, 1320, 2295, 255));
    codeLabel_ =
        AddField(QString::fromStdString(content.codeText), TwipsRect(1080, 1560, 1095, 255));
    codeLabel_->setObjectName("CodeLabel");
    AddCaption("System error description", TwipsRect(1080, 1920, 2295, 255));
    errorLabel_ =
        AddField(QString::fromStdString(content.errorText), TwipsRect(1080, 2160, 4695, 255));
    errorLabel_->setObjectName("ErrorLabel");
    errorLabel_->setToolTip(errorLabel_->text());  // a long path may not fit the field

    check1_ = new QCheckBox("Don't show this message again.", this);
    check1_->setObjectName("Check1");
    check1_->setGeometry(TwipsRect(1080, 2640, 2655, 255));
    // When the box is disabled, DontShowAgain reports false even if it is ticked, because it tests
    // isEnabled first.
    check1_->setEnabled(content.checkEnabled);

    command1_ = new QPushButton("OK", this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(TwipsRect(4560, 2520, 1215, 375));
    command1_->setDefault(true);
    // raise() puts the button above the siblings created before it, so no label can cover it.
    command1_->raise();
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);

    // Placed last so size() is already the fixed size set above.
    move(CentredThirdDown(size(), parent));
}

QLabel* MessageForm::AddCaption(const QString& text, const QRect& place) {
    auto* label = new QLabel(text, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(place);
    return label;
}

QLabel* MessageForm::AddField(const QString& text, const QRect& place) {
    auto* label = new QLabel(text, this);
    // A boxed field on the Base background reads like an input field; mouse selection lets the
    // user copy the text, but not edit it.
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    label->setGeometry(place);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

bool MessageForm::DontShowAgain() const {
    return check1_->isEnabled() && check1_->isChecked();
}

void MessageForm::reject() {
    accept();
}

void MessageForm::closeEvent(QCloseEvent* event) {
    // Only OK closes the dialog; a window manager's close request counts as OK.
    event->ignore();
    // Ignoring the event stops the plain close; accept() then hides the dialog and ends exec()
    // with Accepted.
    accept();
}

// The program's icon beside the message, and a border, since the dialog has
// no title bar of its own.
void MessageForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(TwipsRect(240, 240, 720, 720), TavloIcon().pixmap(TwipsSize(720, 720)));
    painter.setPen(palette().color(QPalette::Mid));
    // rect() is one pixel wider and taller than the last pixel row and column, so it is shrunk by
    // one; a 391-pixel-wide dialog gets its edge at x 0 and 390.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tavlo
