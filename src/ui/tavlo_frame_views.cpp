// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and notation windows in the program: created with the frame,
// shown from the Window menu, and the General Options dialog.

#include <QAction>

#include "state/tavlo.h"
#include "state/window_menu.h"
#include "ui/general_options_form.h"
#include "ui/keyboard_form.h"
#include "ui/score_form.h"
#include "ui/tavlo_frame.h"

namespace tavlo {

void TavloFrame::CreateKeyboardAndNotationWindows() {
    keyboard_ = std::make_unique<KeyboardForm>(tavlo_);
    score_ = std::make_unique<ScoreForm>(tavlo_);
    SetViewWindow(ViewWindow::Keyboard, keyboard_.get());
    SetViewWindow(ViewWindow::Notation, score_.get());
    views_.SetKeyboardForm(keyboard_.get());
    views_.SetScoreForm(score_.get());
}

void TavloFrame::ConnectWindowMenu() {
    const ToolbarMenu& menu = toolbar_->Menu();
    auto showFromMenu = [this](QAction* entry, ViewWindow window) {
        entry->setEnabled(true);
        QObject::connect(entry, &QAction::triggered, toolbar_.get(),
                         [this, window] { ShowViewWindowFromMenu(tavlo_, *this, window); });
    };
    showFromMenu(menu.keyboardWindow, ViewWindow::Keyboard);
    showFromMenu(menu.notationWindow, ViewWindow::Notation);
    // Windows that are not part of the program yet are passed over.
    menu.showAll->setEnabled(true);
    QObject::connect(menu.showAll, &QAction::triggered, toolbar_.get(),
                     [this] { ShowAllViewWindows(tavlo_, *this); });
    menu.generalOptions->setEnabled(true);
    QObject::connect(menu.generalOptions, &QAction::triggered, toolbar_.get(),
                     [this] { ShowGeneralOptions(); });
}

void TavloFrame::ShowGeneralOptions() {
    GeneralOptionsForm options(tavlo_, toolbar_.get());
    options.exec();
}

}  // namespace tavlo
