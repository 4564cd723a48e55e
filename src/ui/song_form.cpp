// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/song_form.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "song/song_chords.h"
#include "state/song_files.h"
#include "state/song_window.h"
#include "state/tavlo.h"
#include "ui/song_export.h"
#include "ui/song_views.h"

namespace tavlo {

namespace {

// The object name lets the button be found by name with findChild.
QPushButton* Button(QWidget* parent, const char* text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Zero gives an empty string, so the key label shows the key alone; 3 gives ", transposed +3", and
// -2 gives ", transposed -2" from arg's own minus sign.
QString TransposeText(int transpose) {
    if (transpose == 0) return {};
    return QStringLiteral(", transposed %1%2").arg(transpose > 0 ? "+" : "").arg(transpose);
}

}  // namespace

// A null parent with Qt::Window makes the form its own top-level window. It is built top to
// bottom: file buttons, title, key with transpose and capo, the unread-lines warning, the chart
// strip, and the scrolled lyrics.
SongForm::SongForm(Tavlo& tavlo) : QWidget(nullptr, Qt::Window), tavlo_(tavlo) {
    setObjectName("SongForm");
    setWindowTitle("Song");
    auto* layout = new QVBoxLayout(this);

    auto* files = new QHBoxLayout;
    QPushButton* open = Button(this, "&Open Song...", "SongOpenButton");
    saveButton_ = Button(this, "&Save Song...", "SongSaveButton");
    exportButton_ = Button(this, "&Export Song...", "SongExportButton");
    files->addWidget(open);
    files->addWidget(saveButton_);
    files->addWidget(exportButton_);
    files->addStretch();
    layout->addLayout(files);

    titleLabel_ = new QLabel("Open a ChordPro song (File > Open Song...)", this);
    titleLabel_->setObjectName("SongTitleLabel");
    QFont titleFont = titleLabel_->font();
    // The title is set half again as large as the label's default font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    titleLabel_->setFont(titleFont);
    layout->addWidget(titleLabel_);

    auto* controls = new QHBoxLayout;
    keyLabel_ = new QLabel(this);
    keyLabel_->setObjectName("SongKeyLabel");
    controls->addWidget(keyLabel_);
    controls->addSpacing(16);
    QPushButton* down = Button(this, "Transpose \u2212", "SongDownButton");
    QPushButton* up = Button(this, "Transpose +", "SongUpButton");
    controls->addWidget(down);
    controls->addWidget(up);
    controls->addSpacing(16);
    controls->addWidget(new QLabel("Capo:", this));
    capoSpin_ = new QSpinBox(this);
    capoSpin_->setObjectName("SongCapoSpin");
    // The spin box only offers capos from 0 to kMaxSongCapo, so a chosen capo never leaves that
    // range.
    capoSpin_->setRange(0, kMaxSongCapo);
    controls->addWidget(capoSpin_);
    QPushButton* suggest = Button(this, "Suggest &capo", "SongSuggestCapoButton");
    controls->addWidget(suggest);
    controls->addStretch();
    layout->addLayout(controls);

    unreadLabel_ = new QLabel(this);
    unreadLabel_->setObjectName("SongUnreadLabel");
    unreadLabel_->setStyleSheet("color: #a00000");
    layout->addWidget(unreadLabel_);

    // The strip and the lyrics both get this callback, so a chord click in either refreshes the
    // whole form, including the other view's highlight.
    const auto redraw = [this] { UpdateSong(); };
    // The strip and the lyrics keep song_ by reference and do not follow its changes themselves;
    // each change to song_ must be followed by UpdateSong, as the handlers below do.
    strip_ = new SongStrip(this, tavlo_, song_, redraw);
    layout->addWidget(strip_);

    auto* scroll = new QScrollArea(this);
    lyrics_ = new SongLyrics(scroll, tavlo_, song_, redraw);
    scroll->setWidget(lyrics_);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);
    // Stretch factor 1 gives the spare height of the window to the lyrics.
    layout->addWidget(scroll, 1);

    connect(open, &QPushButton::clicked, this, [this] { OpenSong(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveSong(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { ExportSong(); });
    // Each action changes the state first and then calls UpdateSong, so the labels, spin box,
    // strip and lyrics all show the new sheet.
    connect(down, &QPushButton::clicked, this, [this] {
        OnSongTransposed(tavlo_, song_, -1);
        UpdateSong();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        OnSongTransposed(tavlo_, song_, 1);
        UpdateSong();
    });
    connect(suggest, &QPushButton::clicked, this, [this] {
        OnSongCapoSuggested(tavlo_, song_);
        UpdateSong();
    });
    // UpdateSong sets the spin box under a QSignalBlocker; this check also skips a value equal to
    // the sheet's capo, so an unchanged capo is never applied again.
    connect(capoSpin_, &QSpinBox::valueChanged, this, [this](int capo) {
        if (capo == song_.sheet.capo) return;
        OnSongCapoChosen(tavlo_, song_, capo);
        UpdateSong();
    });
    resize(760, 640);
    // The first call shows the empty state: no song is loaded yet, so saving, export and the capo
    // are disabled.
    UpdateSong();
}

// When no song is loaded, the labels keep whatever text they have (the prompt, at first); only the
// enabled states, the strip and the lyrics follow.
void SongForm::UpdateSong() {
    const SongState& song = song_;
    saveButton_->setEnabled(song.loaded);
    exportButton_->setEnabled(song.loaded);
    capoSpin_->setEnabled(song.loaded);
    if (song.loaded) {
        const SongSheet& sheet = song.sheet;
        const QString file = QString::fromStdString(song.path.filename().string());
        titleLabel_->setText(sheet.title.empty() ? file : QString::fromStdString(sheet.title));
        keyLabel_->setText(QStringLiteral("Key: %1%2")
                               .arg(QString::fromStdString(sheet.key.Text()))
                               .arg(TransposeText(sheet.transpose)));
        setWindowTitle("Song - " + file);
        // Blocks valueChanged while the spin box is synced, so showing the capo does not count as
        // choosing it.
        const QSignalBlocker blocker(capoSpin_);
        capoSpin_->setValue(sheet.capo);
        unreadLabel_->setText(QString::fromStdString(UnreadText(sheet.unread)));
    }
    // The warning row is hidden while it has no text, so it takes no room.
    unreadLabel_->setVisible(!unreadLabel_->text().isEmpty());
    strip_->Refresh();
    lyrics_->Refresh();
}

void SongForm::OpenSong() {
    const QString path =
        QFileDialog::getOpenFileName(this, "Open Song", QString(), kSongFileFilter);
    if (path.isEmpty()) return;
    // The window is refreshed, shown and raised only when OnSongOpened reports success; on failure
    // nothing here changes.
    if (OnSongOpened(tavlo_, song_, path.toStdString())) {
        UpdateSong();
        show();
        raise();
    }
}

void SongForm::SaveSong() {
    if (!song_.loaded) {
        QMessageBox::information(this, "Save Song", "Open a song first (File > Open Song...).");
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, "Save Song", QString::fromStdString(song_.path.string()), kSongFileFilter);
    if (path.isEmpty()) return;
    // No is the default button, so pressing Enter saves without the added define lines.
    const auto answer = QMessageBox::question(
        this, "Save Song",
        "Add a {define} line for each chord's grip, so that other ChordPro programs draw the "
        "same charts?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The result of OnSongSaved is not checked here; UpdateSong runs whatever happened.
    OnSongSaved(tavlo_, song_, path.toStdString(), answer == QMessageBox::Yes);
    UpdateSong();
}

void SongForm::ExportSong() {
    if (!song_.loaded) {
        QMessageBox::information(this, "Export Song", "Open a song first (File > Open Song...).");
        return;
    }
    // The suggested name is the song file's stem with .pdf, e.g. song.cho gives song.pdf.
    QString suggested = QString::fromStdString(song_.path.stem().string() + ".pdf");
    const QString path =
        QFileDialog::getSaveFileName(this, "Export Song", suggested, "PDF (*.pdf)");
    if (path.isEmpty()) return;
    // A failure is shown as a warning; a successful export shows nothing.
    const std::string error = ExportSongPdf(tavlo_, song_, path);
    if (!error.empty()) QMessageBox::warning(this, "Export Song", QString::fromStdString(error));
}

}  // namespace tavlo
