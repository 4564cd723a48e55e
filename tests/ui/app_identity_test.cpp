// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop finds the program's menu entry from its windows: on Wayland by
// the desktop file name, on X11 by the class of its windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QString>

#include "ui/app_identity.h"

namespace tavlo::test {
namespace {

// The value of one key of the menu entry's [Desktop Entry] group.
QString DesktopEntryValue(const QString& text, const QString& key) {
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

TEST(AppIdentityTest, TheMenuEntryAndTheWindowsNameEachOther) {
    const QString oldName = QApplication::applicationName();
    const QString oldDesktopName = QGuiApplication::desktopFileName();

    SetApplicationIdentity();
    const QString desktopName = QGuiApplication::desktopFileName();
    const QString windowClass = QApplication::applicationName();
    const bool hasIcon = !QApplication::windowIcon().isNull();
    QApplication::setApplicationName(oldName);
    QGuiApplication::setDesktopFileName(oldDesktopName);

    EXPECT_EQ(desktopName, "org.tavlo.Tavlo");
    EXPECT_EQ(windowClass, "Tavlo");
    EXPECT_TRUE(hasIcon);
    QFile entry(QString(TAVLO_PACKAGING_DIR) + "/" + desktopName + ".desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << "no menu entry named after the program";
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_EQ(DesktopEntryValue(text, "StartupWMClass"), windowClass);
    EXPECT_EQ(DesktopEntryValue(text, "Icon"), desktopName);
}

}  // namespace
}  // namespace tavlo::test
