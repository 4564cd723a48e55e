// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two workshop windows share: a modal dialog of a fixed size with
// Tavlo's icon, centred on its screen, and their labels and command buttons.

#include <QRect>
#include <QSize>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace tavlo {

// Names the dialog, gives it the icon, makes it modal and fixes its size.
void SetUpWorkshopDialog(QDialog& dialog, const char* name, QSize size);

// Moves the window to the middle of the free part of its screen.
void CentreOnScreen(QWidget& window);

QLabel* AddLabel(QWidget* parent, const char* text, const QRect& place);

// A command button that Enter does not press: the workshops' name boxes take
// Enter for themselves.
QPushButton* AddButton(QWidget* parent, const char* text, const char* name, const QRect& place);

}  // namespace tavlo
