// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Song window: the song's title, key and capo, a strip of its distinct
// chords as charts for the current instrument, and the lyrics with each
// chord above its syllable. A click on a chord fingers and sounds it.

#include <QWidget>

#include "state/song_state.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tavlo {

struct Tavlo;
class SongStrip;
class SongLyrics;

class SongForm : public QWidget {
    Q_OBJECT
  public:
    explicit SongForm(Tavlo& tavlo);

    // Shows the song sheet as it is now.
    void UpdateSong();

    SongState& State() { return song_; }

    // File > Open Song..., Save Song and Export Song...: each asks for a file.
    void OpenSong();
    void SaveSong();
    void ExportSong();

    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* KeyLabel() const { return keyLabel_; }
    QLabel* UnreadLabel() const { return unreadLabel_; }
    QSpinBox* CapoSpin() const { return capoSpin_; }
    SongStrip* Strip() const { return strip_; }
    SongLyrics* Lyrics() const { return lyrics_; }

  private:
    Tavlo& tavlo_;
    SongState song_;
    QLabel* titleLabel_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QLabel* unreadLabel_ = nullptr;
    QSpinBox* capoSpin_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    SongStrip* strip_ = nullptr;
    SongLyrics* lyrics_ = nullptr;
};

}  // namespace tavlo
