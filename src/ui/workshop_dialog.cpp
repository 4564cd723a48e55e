// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workshop_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/artwork.h"

namespace tavlo {

// Fixing the size also removes resizing. A modal dialog blocks the program's other windows while
// it is open.
void SetUpWorkshopDialog(QDialog& dialog, const char* name, QSize size) {
    dialog.setObjectName(name);
    dialog.setWindowIcon(TavloIcon());
    dialog.setModal(true);
    dialog.setFixedSize(size);
}

void CentreOnScreen(QWidget& window) {
    // A window not yet on a screen is left where it is. availableGeometry leaves out taskbars and
    // docks, and the window's middle is placed on the middle of that area using integer halves of
    // its size.
    if (const QScreen* screen = window.screen()) {
        QRect free = screen->availableGeometry();
        window.move(free.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

QLabel* AddLabel(QWidget* parent, const char* text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* text, const char* name, const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace tavlo
