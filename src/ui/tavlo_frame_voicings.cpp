// SPDX-License-Identifier: GPL-3.0-or-later
// The Voicings window in the program: created with the frame, shown from the
// Window menu and at start-up, its place read back before a save.

#include <QAction>

#include "state/tavlo.h"
#include "state/window_menu.h"
#include "ui/tavlo_frame.h"
#include "ui/twips.h"
#include "ui/voicings_form.h"

namespace tavlo {

void TavloFrame::CreateVoicingsWindow() {
    voicings_ = std::make_unique<VoicingsForm>(tavlo_);
    views_.SetVoicingsForm(voicings_.get());
}

void TavloFrame::ConnectVoicingsMenu() {
    QAction* entry = toolbar_->Menu().voicingsWindow;
    entry->setEnabled(true);
    QObject::connect(entry, &QAction::triggered, toolbar_.get(),
                     [this] { ShowVoicingsWindowFromMenu(tavlo_, *this); });
}

void TavloFrame::ShowVoicingsWindow() {
    voicings_->show();
    voicings_->raise();
}

void TavloFrame::CloseVoicingsWindow() {
    voicings_->close();
}

std::optional<WindowPosition> TavloFrame::VoicingsWindowPosition() {
    if (!voicings_->isVisible()) return std::nullopt;
    const QPoint at = voicings_->frameGeometry().topLeft();
    return WindowPosition{static_cast<float>(PixelsToTwips(at.x())),
                          static_cast<float>(PixelsToTwips(at.y()))};
}

}  // namespace tavlo
