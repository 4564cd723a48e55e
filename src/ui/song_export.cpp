// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/song_export.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "song/song_chords.h"
#include "state/song_state.h"
#include "ui/song_layout.h"
#include "ui/song_views.h"

namespace tavlo {

namespace {

// Painted in points: 72 to the inch, so the fonts keep their sizes.
constexpr int kResolution = 72;
// A margin in points, since the writer is set to 72 dots per inch: 48 points is two thirds of an
// inch.
constexpr double kMargin = 48;

QString Heading(const SongSheet& sheet) {
    QString text = QStringLiteral("Key: %1").arg(QString::fromStdString(sheet.key.Text()));
    // The capo part is added only for a capo above 0, so a song with no capo shows just its key.
    if (sheet.capo > 0) text += QStringLiteral("   Capo: %1").arg(sheet.capo);
    return text;
}

}  // namespace

// Returns an empty string on success and a message otherwise; a song that is not loaded is refused
// before any file is created.
std::string ExportSongPdf(const Tavlo& tavlo, const SongState& song, const QString& path) {
    if (!song.loaded) return "No song is open.";
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QString::fromStdString(song.sheet.title));
    writer.setCreator("Tavlo");
    QPainter painter;
    // begin fails when the writer cannot open the file, so this is the first point where a bad
    // path shows.
    if (!painter.begin(&writer)) return "The file " + path.toStdString() + " cannot be written.";
    // writer.width() and height() are in device units, which are points at this resolution, so the
    // page rectangle and every y below are in points.
    const QRectF page(kMargin, kMargin, writer.width() - 2 * kMargin,
                      writer.height() - 2 * kMargin);
    double y = page.top();

    QFont title("Arial");
    title.setPointSizeF(18);
    title.setBold(true);
    painter.setFont(title);
    // A song without a title is headed by its file name instead.
    const QString name = song.sheet.title.empty()
                             ? QString::fromStdString(song.path.filename().string())
                             : QString::fromStdString(song.sheet.title);
    painter.drawText(QRectF(page.left(), y, page.width(), 28), Qt::AlignLeft | Qt::AlignTop, name);
    y += 28;
    QFont small("Arial");
    small.setPointSizeF(10);
    painter.setFont(small);
    painter.drawText(QRectF(page.left(), y, page.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                     Heading(song.sheet));
    y += 22;
    // The strip is painted at scale 0.45 with -1, so no chart is framed; it is never split across
    // pages, and its height plus a 12-point gap moves y down.
    y += PaintStrip(painter, StripCharts(tavlo, song), page.left(), y, page.width(), 0.45, -1) + 12;
    if (!song.sheet.unread.empty()) {
        painter.setFont(small);
        painter.drawText(QRectF(page.left(), y, page.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(UnreadText(song.sheet.unread)));
        y += 20;
    }

    const SongFonts fonts = SongFontsOfSize(11);
    for (const SongRow& row : LayOutSong(song.sheet, fonts)) {
        // A row that does not fit starts the next page.
        if (y + row.height > page.bottom() && y > page.top()) {
            writer.newPage();
            y = page.top();
        }
        // row.top is the row's offset within the whole layout; subtracting it places the row's
        // texts at the current page y.
        PaintSongRow(painter, row, fonts, page.left(), y - row.top, -1);
        y += row.height;
    }
    painter.end();
    // A second check after end(), since the file is only known to exist once the painter has
    // finished.
    if (!QFileInfo(path).exists()) return "The file " + path.toStdString() + " cannot be written.";
    return {};
}

}  // namespace tavlo
