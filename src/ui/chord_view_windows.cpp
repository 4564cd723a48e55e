// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_view_windows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "state/diagram_window.h"
#include "state/tavlo.h"
#include "state/window_menu.h"
#include "ui/chart_export_dialog.h"
#include "ui/chord_chart_painter.h"
#include "ui/config_form.h"
#include "ui/diagram_form.h"
#include "ui/fingerboard_form.h"
#include "ui/listen_button.h"
#include "ui/qt_views.h"
#include "ui/tavlo_frame.h"
#include "ui/toolbar.h"

namespace tavlo {

// Both forms exist before their raw pointers are handed to the frame and to the views.
ChordViewWindows::ChordViewWindows(Tavlo& tavlo, TavloFrame& frame, QtViews& views)
    : tavlo_(tavlo),
      frame_(frame),
      views_(views),
      fingerboard_(std::make_unique<FingerboardForm>(tavlo)),
      diagram_(std::make_unique<DiagramForm>(tavlo)) {
    frame_.SetViewWindow(ViewWindow::Fingerboard, fingerboard_.get());
    frame_.SetViewWindow(ViewWindow::Diagram, diagram_.get());
    views_.SetFingerboardForm(fingerboard_.get());
    views_.SetDiagramForm(diagram_.get());
}

// The views' pointers are cleared before the unique_ptr members destroy the forms, so the views
// never hold freed forms.
ChordViewWindows::~ChordViewWindows() {
    views_.SetFingerboardForm(nullptr);
    views_.SetDiagramForm(nullptr);
}

void ChordViewWindows::ConnectMenu(Toolbar& toolbar) {
    const ToolbarMenu& menu = toolbar.Menu();
    // Each entry pairs a menu action with the handler its triggered signal runs.
    struct Entry {
        QAction* action;
        std::function<void()> run;
    };
    const Entry entries[] = {
        {menu.chordsWindow,
         [this] { ShowViewWindowFromMenu(tavlo_, frame_, ViewWindow::Diagram); }},
        {menu.fingerboardWindow,
         [this] { ShowViewWindowFromMenu(tavlo_, frame_, ViewWindow::Fingerboard); }},
        {menu.diagramLayout, [this, &toolbar] { ShowDiagramLayout(toolbar); }},
        {menu.copyDiagram, [this] { CopyDiagramToClipboard(); }},
        {menu.exportChart, [this, &toolbar] { ExportChordChart(&toolbar); }},
        // The chord window shows that it listens, and its level meter.
        {menu.listen,
         [this] {
             ShowViewWindowFromMenu(tavlo_, frame_, ViewWindow::Diagram);
             // The chord window is shown before listening starts.
             diagram_->Listen()->ListenOnce();
         }},
    };
    // Each listed action is enabled, then connected with the toolbar as context, so the connection
    // ends with the toolbar. The lambdas hold this and toolbar by reference.
    for (const Entry& entry : entries) {
        entry.action->setEnabled(true);
        QObject::connect(entry.action, &QAction::triggered, &toolbar, entry.run);
    }
    // After this, the Listen action's enabled state and tooltip follow each InputChecked report,
    // which may undo the enabling above.
    QAction* listen = menu.listen;
    QObject::connect(diagram_->Listen(), &ListenButton::InputChecked, listen,
                     [listen](bool available, const QString& why) {
                         listen->setEnabled(available);
                         listen->setToolTip(why);
                     });
}

void ChordViewWindows::CopyDiagramToClipboard() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The density falls back to 1.0 when there is no primary screen.
    const qreal density = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The image is drawn at twice the density. For example, on a screen with ratio 1.5, the
    // picture is three times the chart's logical size.
    clipboard->setImage(RenderChordChart(PrintedChartFromState(tavlo_), 2 * density));
}

void ChordViewWindows::ExportChordChart(QWidget* parent) {
    const ChartInput chart = PrintedChartFromState(tavlo_);
    // The sheet has an empty name and this single chart; the chart's title and exportFolder_ also
    // go to the export.
    ExportChartSheet(parent, "Export Chord Chart", chart.title, ChartSheet{"", {chart}},
                     exportFolder_);
}

void ChordViewWindows::ShowDiagramLayout(Toolbar& toolbar) {
    // The layout dialog runs modally on the stack, parented to the toolbar.
    ConfigForm dialog(tavlo_, &toolbar);
    dialog.exec();
}

}  // namespace tavlo
