// SPDX-License-Identifier: GPL-3.0-or-later
// The Song window in the program: created with the frame, shown from the
// Window menu, its files opened, saved and exported from the File menu.

#include <QAction>

#include "state/tavlo.h"
#include "ui/song_form.h"
#include "ui/tavlo_frame.h"

namespace tavlo {

void TavloFrame::CreateSongWindow() {
    song_ = std::make_unique<SongForm>(tavlo_);
}

void TavloFrame::ConnectSongMenus() {
    const ToolbarMenu& menu = toolbar_->Menu();
    const auto connect = [this](QAction* entry, auto&& slot) {
        entry->setEnabled(true);
        QObject::connect(entry, &QAction::triggered, toolbar_.get(), slot);
    };
    connect(menu.songWindow, [this] {
        song_->show();
        song_->raise();
    });
    connect(menu.openSong, [this] { song_->OpenSong(); });
    connect(menu.saveSong, [this] { song_->SaveSong(); });
    connect(menu.exportSong, [this] { song_->ExportSong(); });
}

}  // namespace tavlo
