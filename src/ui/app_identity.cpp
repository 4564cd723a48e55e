// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_identity.h"

#include <QApplication>

#include "ui/artwork.h"

namespace tavlo {

void SetApplicationIdentity() {
    QApplication::setApplicationName(kApplicationName);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    // TavloIcon paints the icon's sizes on its first call and hands every later caller the same
    // kept icon.
    QApplication::setWindowIcon(TavloIcon());
}

}  // namespace tavlo
