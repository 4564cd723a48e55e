// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolbar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "state/startup.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"
#include "ui/artwork.h"
#include "ui/choice_combo.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

// Controls must exist before ConnectHandlers wires them; the window starts at the design width,
// and Load later applies the stored place and docking.
Toolbar::Toolbar(Tavlo& tavlo, ToolbarHost& host) : tavlo_(tavlo), host_(host) {
    setObjectName("Toolbar");
    // CustomizeWindowHint limits the frame to the hints listed: title, system menu, minimise and
    // close, with no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setWindowIcon(TavloIcon());
    BuildMenus();
    BuildControls();
    ConnectHandlers();
    SetWidthTwips(kToolbarDesignWidth);
}

// Left and width are in twips, the top is fixed at 150 twips; panel_ must exist first, as it is
// the parent.
QComboBox* Toolbar::AddCombo(const char* name, double left, double width) {
    auto* combo = new QComboBox(panel_);
    combo->setObjectName(name);
    combo->move(TwipsPoint(left, 150));
    combo->setFixedWidth(TwipsToPixels(width));
    combo->setMaxVisibleItems(20);
    return combo;
}

void Toolbar::BuildControls() {
    panel_ = new QWidget(this);
    panel_->setObjectName("ToolbarPanel");
    setCentralWidget(panel_);
    instrumentCombo_ = AddCombo("InstrumentCombo", 90, 2175);
    instrumentCombo_->setToolTip("Instrument");
    tuningCombo_ = AddCombo("TuningCombo", 2370, 2175);
    tuningCombo_->setToolTip("Tuning");
    capoCombo_ = AddCombo("CapoCombo", 4650, 735);
    capoCombo_->setToolTip("Capo fret (0 = no capo)");
    instrumentSoundLabel_ = new QLabel("<< MIDI not enabled >>", panel_);
    instrumentSoundLabel_->setObjectName("InstrumentSoundLabel");
    instrumentSoundLabel_->setGeometry(TwipsRect(5505, 210, 4290, 255));
    frame1_ = new QFrame(panel_);
    frame1_->setObjectName("Frame1");
    frame1_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Starts left of the panel's edge; resizeEvent widens it further when the window grows.
    frame1_->setGeometry(TwipsRect(-795, 0, 20000, 30));
    // The window docks or undocks when the mouse moves over it.
    for (QWidget* watched : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(frame1_),
                             static_cast<QWidget*>(instrumentSoundLabel_)}) {
        // Mouse tracking makes MouseMove arrive without a button pressed, so eventFilter can
        // recheck docking on a plain hover.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

void Toolbar::ConnectHandlers() {
    // activated() comes only from the user; the program's own refills are silent.
    connect(instrumentCombo_, &QComboBox::activated, this, [this](int index) {
        OnInstrumentChosen(tavlo_, index);
        // Refills the combo after the handler, so it shows the list as the handler left it.
        ShowInstrumentList();
    });
    connect(tuningCombo_, &QComboBox::activated, this, [this](int index) {
        OnTuningChosen(tavlo_, index);
        ShowTuningList();
    });
    connect(capoCombo_, &QComboBox::activated, this, [this](int index) {
        OnCapoChosen(tavlo_, index);
        ShowCapoList();
    });
}

void Toolbar::Load() {
    MoveToStoredPosition(*this, tavlo_.windows.ToolbarLeft, tavlo_.windows.ToolbarTop);
    menu_.midiOptions->setEnabled(tavlo_.midi.MidiEnabled);
    setWindowTitle(QString::fromStdString(ToolbarCaption(tavlo_)));
    DockOrUndockToolbar();
}

void Toolbar::ShowInstrumentList() {
    FillCombo(*instrumentCombo_, tavlo_.toolbar.instrumentList);
}

void Toolbar::ShowTuningList() {
    FillCombo(*tuningCombo_, tavlo_.toolbar.tuningList);
}

void Toolbar::ShowCapoList() {
    FillCombo(*capoCombo_, tavlo_.toolbar.capoList);
}

void Toolbar::ShowInstrumentMIDIPatch() {
    instrumentSoundLabel_->setText(QString::fromStdString(tavlo_.toolbar.instrumentSoundText));
}

void Toolbar::SetWidthTwips(double widthTwips) {
    // Height is the menu bar's hint plus the design height in twips; the fixed size keeps the user
    // from resizing.
    int height = menuBar()->sizeHint().height() + TwipsToPixels(kToolbarDesignHeight);
    setFixedSize(TwipsToPixels(widthTwips), height);
}

// Docks when the frame's top lies within 5 twips of the screen's top: a frame at the screen's very
// top gives 0 twips and docks. Undocked, the width is the stored ToolbarWidth, or the design width
// when that is zero or less.
void Toolbar::DockOrUndockToolbar() {
    const QScreen* where = screen();
    if (PixelsToTwips(frameGeometry().top() - (where ? where->geometry().top() : 0)) <= 5 &&
        where != nullptr) {
        QRect area = where->geometry();
        // Frame width minus client width is the border's share, so the framed window spans the
        // screen's width exactly.
        int frameExtra = frameGeometry().width() - width();
        move(area.topLeft());
        setFixedSize(area.width() - frameExtra, height());
    } else {
        SetWidthTwips(tavlo_.windows.ToolbarWidth > 0 ? tavlo_.windows.ToolbarWidth
                                                      : kToolbarDesignWidth);
    }
}

void Toolbar::CloseWithoutQuestion() {
    // The flag is never cleared, so once set every later close is accepted without asking.
    closingWithoutQuestion_ = true;
    close();
}

void Toolbar::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the host refuses the unload.
    if (closingWithoutQuestion_ || host_.QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Toolbar::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Reports every window state change, true only while the minimised flag is set, so a
        // restore shows the view windows again.
        host_.MainWindowMinimised(windowState().testFlag(Qt::WindowMinimized));
    }
}

// The line under the menu bar spans the window also when it is docked across a wide screen.
void Toolbar::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QRect line = TwipsRect(-795, 0, 20000, 30);
    // The width is kept at least up to the window's right edge.
    line.setWidth(std::max(line.width(), width() - line.left()));
    frame1_->setGeometry(line);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    // Every mouse move over a watched widget rechecks docking; the base filter's answer is
    // returned, so the event still goes on.
    if (event->type() == QEvent::MouseMove) DockOrUndockToolbar();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tavlo
