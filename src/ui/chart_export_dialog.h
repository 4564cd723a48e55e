// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks where a sheet of chord charts goes (and, for a PNG, at what scale),
// writes it, and says so when the file cannot be written.

#include <QString>

#include "views/chart_sheet.h"

class QWidget;

namespace tavlo {

// "C.png" for the chart titled "C": a title that cannot be part of a file
// name ("D/F#", " ...") gives its readable part or "chord".
QString SuggestedChartFileName(const std::string& title, const QString& ending);

// The file dialog, titled `caption`, offering PNG, SVG and PDF; a name
// typed without an ending takes the chosen type's, and when a file of that
// name exists the user is asked before it is replaced. The dialog opens in
// `folder` (the home folder when empty), which then keeps the folder chosen.
// Returns whether a file was written.
bool ExportChartSheet(QWidget* parent, const QString& caption, const std::string& suggestedTitle,
                      const ChartSheet& sheet, QString& folder);

}  // namespace tavlo
