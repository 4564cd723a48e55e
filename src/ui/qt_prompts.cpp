// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_prompts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "ui/artwork.h"
#include "ui/message_form.h"

namespace tavlo {

namespace {

QMessageBox::StandardButtons ToQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// `button` is the result of exec(), which is the standard button that was clicked.
Answer FromQt(int button, Buttons buttons) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Ok:
            return Answer::Ok;
        default:
            break;
    }
    // Closed some other way: the most cautious answer the box offers.
    if (buttons == Buttons::YesNo) return Answer::No;
    if (buttons == Buttons::Ok) return Answer::Ok;
    return Answer::Cancel;
}

// A normal pointer while the user must answer, the previous one afterwards.
class NormalPointer {
  public:
    // Acts only when an override pointer such as the busy pointer is already set: the arrow is
    // pushed on top, and the destructor pops it to reveal the earlier one.
    NormalPointer() : busy_(QGuiApplication::overrideCursor() != nullptr) {
        if (busy_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalPointer() {
        if (busy_) QGuiApplication::restoreOverrideCursor();
    }
    // Not copyable, so each arrow that was pushed is restored exactly once.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

  private:
    bool busy_;
};

}  // namespace

Answer QtPrompts::Ask(const std::string& text, Buttons buttons, Icon icon,
                      const std::string& title) {
    NormalPointer pointer;
    QMessageBox box(ToQt(icon), QString::fromStdString(title), QString::fromStdString(text),
                    ToQt(buttons), QApplication::activeWindow());
    box.setWindowIcon(TavloIcon());
    return FromQt(box.exec(), buttons);
}

bool QtPrompts::ShowMessageDialog(const MessageDialogContent& content) {
    NormalPointer pointer;
    MessageForm form(content, QApplication::activeWindow());
    form.exec();
    // The form is still on the stack after exec returns, so its check box can be read.
    return form.DontShowAgain();
}

}  // namespace tavlo
