// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tavlo_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include "state/chord_archiver.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "ui/chord_archiver_form.h"
#include "ui/chord_view_windows.h"
#include "ui/help_window.h"
#include "ui/keyboard_form.h"
#include "ui/logon_form.h"
#include "ui/midi_options_form.h"
#include "ui/score_form.h"
#include "ui/song_form.h"
#include "ui/start_phases.h"
#include "ui/twips.h"
#include "ui/voicings_form.h"
#include "ui/workshop_menu.h"

namespace tavlo {

namespace {

// Takes the top-left of the outer frame, title bar included, and turns its pixels into twips,
// stored as floats.
WindowPosition TwipsOf(const QWidget& window) {
    QPoint at = window.frameGeometry().topLeft();
    return {static_cast<float>(PixelsToTwips(at.x())), static_cast<float>(PixelsToTwips(at.y()))};
}

}  // namespace

// The state's views, prompts and clock are pointed at this frame before any window is built, and
// the destructor hands each back only if it still points here.
TavloFrame::TavloFrame(Tavlo& tavlo, Prompts* prompts) : tavlo_(tavlo) {
    tavlo_.views = &views_;
    // A Prompts passed by the caller wins; otherwise the frame's own QtPrompts shows message
    // boxes.
    tavlo_.prompts = prompts != nullptr ? prompts : &qtPrompts_;
    tavlo_.clock = &clock_;
    chordWindows_ = std::make_unique<ChordViewWindows>(tavlo_, *this, views_);
    CreateKeyboardAndNotationWindows();
    CreateVoicingsWindow();
    CreateSongWindow();
}

TavloFrame::~TavloFrame() {
    // Detaches the forms and the toolbar from views_ and clears the busy pointer before the
    // members are destroyed, in reverse order of declaration, after this body.
    views_.SetKeyboardForm(nullptr);
    views_.SetScoreForm(nullptr);
    views_.SetVoicingsForm(nullptr);
    views_.SetToolbar(nullptr);
    views_.SetBusyPointer(false);
    // Each pointer is reset only while it still names this frame's member, so one set by someone
    // else is left alone; views fall back to noViews, not null.
    if (tavlo_.views == &views_) tavlo_.views = &tavlo_.noViews;
    if (tavlo_.prompts == &qtPrompts_) tavlo_.prompts = nullptr;
    if (tavlo_.clock == &clock_) tavlo_.clock = nullptr;
}

bool TavloFrame::Start(const StartupInfo& info) {
    // Any result other than Ok ends the program with kExitDataFileFailed, so ExitStatus() is set
    // when this returns false.
    if (RunStartup(tavlo_, *this, info) == StartupResult::Ok) return true;
    EndProgram(kExitDataFileFailed);
    return false;
}

void TavloFrame::ShowSplash() {
    // The splash lives in splash_ until CloseSplash or EndProgram resets it.
    splash_ = std::make_unique<LogonForm>(LogonForm::Use::Splash);
    splash_->show();
    // Start-up handles no window events; the splash only needs to be painted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TavloFrame::StartPhaseDone(const char* phase) {
    PrintStartPhase(phase);
}

void TavloFrame::CloseSplash() {
    splash_.reset();
}

void TavloFrame::SetViewWindow(ViewWindow window, QWidget* widget) {
    // The enum value indexes the four-entry array; QPointer turns null when its widget is deleted,
    // so ViewWidget then returns null.
    viewWindows_[static_cast<std::size_t>(window)] = widget;
}

QWidget* TavloFrame::ViewWidget(ViewWindow window) const {
    return viewWindows_[static_cast<std::size_t>(window)].data();
}

bool TavloFrame::IsOpen(ViewWindow window) const {
    const WindowState& w = tavlo_.windows;
    // Answers from the stored open flags, not from the widget, so a minimised window still counts
    // as open.
    switch (window) {
        case ViewWindow::Fingerboard:
            return w.FingerboardWindowOpen;
        case ViewWindow::Diagram:
            return w.DiagramWindowOpen;
        case ViewWindow::Keyboard:
            return w.KeyboardWindowOpen;
        case ViewWindow::Notation:
            return w.NotationWindowOpen;
    }
    return false;
}

void TavloFrame::ShowViewWindow(ViewWindow window) {
    if (QWidget* widget = ViewWidget(window)) {
        widget->show();
        widget->raise();
    }
}

void TavloFrame::CloseViewWindow(ViewWindow window) {
    if (QWidget* widget = ViewWidget(window)) widget->close();
}

void TavloFrame::ShowMainWindow() {
    // The menus are built and connected only on the first call; later calls only reload and show
    // the window.
    if (!toolbar_) {
        toolbar_ = std::make_unique<Toolbar>(tavlo_, *this);
        views_.SetToolbar(toolbar_.get());
        chordWindows_->ConnectMenu(*toolbar_);
        ConnectWindowMenu();
        ConnectVoicingsMenu();
        ConnectSongMenus();
        QObject::connect(toolbar_->Menu().midiOptions, &QAction::triggered, toolbar_.get(),
                         [this] { ShowMidiOptions(); });
        ConnectWorkshopMenus(tavlo_, *toolbar_);
    }
    toolbar_->Load();
    toolbar_->show();
}

std::optional<WindowPosition> TavloFrame::ViewWindowPosition(ViewWindow window) {
    QWidget* widget = ViewWidget(window);
    // A window not yet created or not visible has no position to store.
    if (widget == nullptr || !widget->isVisible()) return std::nullopt;
    return TwipsOf(*widget);
}

std::optional<WindowPosition> TavloFrame::MainWindowPosition() {
    if (!toolbar_ || !toolbar_->isVisible()) return std::nullopt;
    return TwipsOf(*toolbar_);
}

bool TavloFrame::QueryUnload() {
    // Cancel refuses the close; SaveFailed ends at once with the failure status and skips
    // UnloadTavlo; Close unloads and ends with status 0.
    switch (TavloExitProcedure(tavlo_, *this)) {
        case ExitAnswer::Cancel:
            return false;
        // True still lets the toolbar's close go ahead.
        case ExitAnswer::SaveFailed:
            EndProgram(kExitDataFileFailed);
            return true;
        case ExitAnswer::Close:
            break;
    }
    UnloadTavlo(tavlo_, *this);
    EndProgram(0);
    return true;
}

void TavloFrame::SaveSettingsNow() {
    // Only a failed save has an effect here: Cancel and Close leave the program running.
    if (TavloExitProcedure(tavlo_, *this) == ExitAnswer::SaveFailed) {
        EndProgram(kExitDataFileFailed);
    }
}

void TavloFrame::ShowAbout() {
    if (tavlo_.log.LogEnabled) WriteLog(tavlo_, "Showing Tavlo splash");
    // Modal, and parented to the toolbar, which is null before ShowMainWindow has run.
    LogonForm about(LogonForm::Use::About, toolbar_.get());
    about.exec();
}

void TavloFrame::ShowHelp() {
    QString file = QString::fromStdString((tavlo_.app.DeliveredPath / "Tavlo.Hlp").string());
    // The help window is created on first use and reused; it is shown only when its contents open,
    // otherwise the user is told and nothing is shown.
    if (!help_) help_ = std::make_unique<HelpWindow>();
    if (!help_->OpenContents(file)) {
        tavlo_.prompts->Ask("Tavlo cannot open its help file " + file.toStdString() + ".",
                            Buttons::Ok, Icon::Exclamation, "Tavlo");
        return;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TavloFrame::MainWindowMinimised(bool minimised) {
    for (ViewWindow window : {ViewWindow::Fingerboard, ViewWindow::Diagram, ViewWindow::Keyboard,
                              ViewWindow::Notation}) {
        QWidget* widget = ViewWidget(window);
        // Only windows whose stored flag says open follow the main window; closed ones stay hidden
        // although their widgets exist.
        if (widget == nullptr || !IsOpen(window)) continue;
        if (minimised) {
            widget->showMinimized();
        } else {
            widget->showNormal();
        }
    }
    // The Voicings window follows the same rule with its own flag.
    if (voicings_ && tavlo_.voicings.WindowOpen) {
        if (minimised) {
            voicings_->showMinimized();
        } else {
            voicings_->showNormal();
        }
    }
}

void TavloFrame::ShowMidiOptions() {
    // The entry is disabled while MIDI is off; a shortcut must not get past that.
    if (!tavlo_.midi.MidiEnabled) return;
    MIDIOptionsForm options(tavlo_, toolbar_.get());
    options.exec();
}

void TavloFrame::ShowChordArchiver(bool saveMode) {
    // The mode is set in the state before the dialog is built; in save mode opened stays false
    // whatever exec() returns.
    tavlo_.chordFile.ArchiverSaveMode = saveMode;
    bool opened = false;
    {
        // The inner block destroys the dialog before OnChordFileOpened runs.
        ChordArchiverForm archiver(tavlo_, toolbar_.get());
        opened = archiver.exec() == QDialog::Accepted && !saveMode;
    }
    // The views follow the opened chord once the archiver has closed.
    if (opened) OnChordFileOpened(tavlo_);
}

// Ends at once: no further question, no unload, no save.
void TavloFrame::EndProgram(int status) {
    // Set first, so ExitStatus() reports the status even when no event loop is running.
    exitStatus_ = status;
    views_.SetBusyPointer(false);
    if (help_) help_->close();
    splash_.reset();
    // CloseWithoutQuestion makes the toolbar accept the close without calling QueryUnload again,
    // which may itself be the caller here.
    if (toolbar_ && toolbar_->isVisible()) toolbar_->CloseWithoutQuestion();
    // Outside an event loop (a start that failed, a test) there is nothing
    // to leave, and exit() would leave a flag behind that makes every later
    // dialog's exec() return at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(status);
}

}  // namespace tavlo
