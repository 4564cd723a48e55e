// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/song_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "song/song_capo.h"
#include "state/current_strings.h"
#include "state/song_state.h"
#include "state/song_window.h"
#include "state/tavlo.h"
#include "ui/chord_chart_painter.h"

namespace tavlo {

namespace {

constexpr double kStripChartScale = 0.6;
constexpr double kStripGap = 10;
constexpr double kCaptionHeight = 16;
// The one colour for the chosen chord: the frame round its strip chart and its symbol in the
// lyrics.
const QColor kChosen(0, 90, 200);

// The strip's chart of the chord last clicked: the same symbol.
int StripChordOf(const SongState& song, const std::vector<StripChart>& charts) {
    // song.chosen indexes sheet.chords, an occurrence in the lyrics, while the strip holds one
    // chart per distinct symbol, so the chart is found by symbol; -1 means none is chosen or no
    // chart has that symbol.
    if (song.chosen < 0) return -1;
    const std::string& symbol = song.sheet.chords[static_cast<std::size_t>(song.chosen)].symbol;
    for (const StripChart& chart : charts) {
        if (song.sheet.chords[static_cast<std::size_t>(chart.chord)].symbol == symbol)
            return chart.chord;
    }
    return -1;
}

}  // namespace

// One chart for each distinct chord that has a grip; chords without a grip are skipped, so chart n
// need not be chord n, and chart.chord keeps the index into sheet.chords.
std::vector<StripChart> StripCharts(const Tavlo& tavlo, const SongState& song) {
    std::vector<StripChart> charts;
    const SongSheet& sheet = song.sheet;
    for (const std::size_t i : DistinctChords(sheet)) {
        const std::optional<Voicing>& grip = sheet.grips.grips[i];
        if (!grip) continue;
        StripChart chart;
        chart.chord = static_cast<int>(i);
        ChartInput& input = chart.input;
        // Clamping to 0..kMaxStrings keeps the fret copy below within the grip; strings beyond the
        // count are set to -1.
        input.stringCount = std::clamp(grip->stringCount, 0, kMaxStrings);
        input.fretCount = CurrentFretCount(tavlo);
        input.capo = sheet.capo;
        for (std::size_t s = 0; s < input.frets.size(); ++s) {
            input.frets[s] = static_cast<int>(s) < input.stringCount ? grip->frets[s] : -1;
        }
        // The range is at least 5, or the grip's span when that is larger.
        input.range = std::max(ChartRange(5), grip->span);
        input.startAtLowestFret = true;
        input.leftHanded = tavlo.player.LeftHanded;
        const std::string& symbol = sheet.chords[i].symbol;
        // With a capo the chart title uses ShapeSymbol instead of the song's own symbol.
        input.title = sheet.capo > 0 ? ShapeSymbol(symbol, sheet.key, sheet.capo) : symbol;
        chart.caption = QString::fromStdString(ShapeText(symbol, sheet.key, sheet.capo));
        charts.push_back(std::move(chart));
    }
    return charts;
}

// Charts are placed in cells left to right and wrap to a new row at the given width. The return is
// the height used, and boxes, when given, gets each chart's rectangle in the order of charts, so
// box n belongs to chart n.
double PaintStrip(QPainter& painter, const std::vector<StripChart>& charts, double left, double top,
                  double width, double scale, int highlighted, std::vector<QRectF>* boxes) {
    const QSizeF size = QSizeF(ChordChartPictureSize()) * scale;
    // A cell is at least 110 wide at the window's scale of 0.6 and shrinks in proportion: 82.5 at
    // the PDF's 0.45, plus the gap.
    const double cell = std::max(size.width(), 110.0 * scale / kStripChartScale) + kStripGap;
    double x = left;
    double y = top;
    QFont caption("Arial");
    // The caption is 8 points at the window's scale, shrunk in proportion but never below 6
    // points.
    caption.setPointSizeF(std::max(6.0, 8.0 * scale / kStripChartScale));
    painter.setFont(caption);
    for (const StripChart& chart : charts) {
        // A chart wraps only when it is not first in its row, so a single chart wider than the
        // width is still placed.
        if (x > left && x + cell > left + width) {
            x = left;
            y += size.height() + kCaptionHeight + kStripGap;
        }
        // The chart is centred within its cell less the gap.
        const QRectF area(x + (cell - kStripGap - size.width()) / 2, y, size.width(),
                          size.height());
        PaintChordChart(painter, area, chart.input);
        painter.setPen(Qt::black);
        painter.setFont(caption);
        painter.drawText(QRectF(x - kStripGap / 2, y + size.height(), cell, kCaptionHeight),
                         Qt::AlignHCenter | Qt::AlignTop, chart.caption);
        if (chart.chord == highlighted) {
            painter.setPen(QPen(kChosen, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(-2, -2, 2, 2));
        }
        if (boxes != nullptr) boxes->push_back(area);
        x += cell;
    }
    // Rows above the last, one chart and one caption; no charts take no height at all.
    return charts.empty() ? 0 : y - top + size.height() + kCaptionHeight;
}

// Chord symbols and headings use the bold chord font and verbatim text the fixed font. Chords are
// dark red, or kChosen when they match highlighted; TextDontClip keeps text that runs past its
// measured box.
void PaintSongRow(QPainter& painter, const SongRow& row, const SongFonts& fonts, double left,
                  double top, int highlighted) {
    for (const SongText& text : row.texts) {
        QFont font = text.chord >= 0 || text.heading ? fonts.chords : fonts.lyrics;
        if (text.verbatim) font = fonts.fixed;
        font.setItalic(text.italic);
        painter.setFont(font);
        painter.setPen(text.chord >= 0 ? (text.chord == highlighted ? kChosen : QColor(150, 0, 0))
                                       : QColor(Qt::black));
        painter.drawText(text.box.translated(left, top),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text);
    }
}

SongStrip::SongStrip(QWidget* parent, Tavlo& tavlo, SongState& song, std::function<void()> clicked)
    : QWidget(parent), tavlo_(tavlo), song_(song), clicked_(std::move(clicked)) {
    setObjectName("SongStrip");
    setCursor(Qt::PointingHandCursor);
}

// PaintStrip lays the charts out while it paints, so the height is measured by painting onto a 1x1
// image. The width and offsets match paintEvent, so the wrapping agrees, and the minimum height
// lets the window's layout make room.
void SongStrip::Refresh() {
    charts_ = StripCharts(tavlo_, song_);
    boxes_.clear();
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    const double height = PaintStrip(painter, charts_, 8, 4, std::max(200, width() - 16),
                                     kStripChartScale, -1, &boxes_);
    setMinimumHeight(static_cast<int>(height) + 8);
    update();
}

// The centre of chart n's box in widget coordinates; a number out of range gives (0, 0).
QPoint SongStrip::ChartCentre(int n) const {
    if (n < 0 || n >= static_cast<int>(boxes_.size())) return {};
    return boxes_[static_cast<std::size_t>(n)].center().toPoint();
}

// A new width changes the wrapping, so the height is measured again.
void SongStrip::resizeEvent(QResizeEvent* /*event*/) {
    Refresh();
}

void SongStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(236, 236, 236));
    // The boxes are rebuilt on every paint, so clicks use the layout last painted.
    boxes_.clear();
    PaintStrip(painter, charts_, 8, 4, std::max(200, width() - 16), kStripChartScale,
               StripChordOf(song_, charts_), &boxes_);
}

void SongStrip::mousePressEvent(QMouseEvent* event) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Only a press inside a chart's box hands that chart's chord to OnSongChordClicked and
        // then calls clicked_.
        if (!boxes_[i].contains(event->position())) continue;
        OnSongChordClicked(tavlo_, song_, charts_[i].chord);
        clicked_();
        return;
    }
}

void SongStrip::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // Called on every release, even after a press that hit no chart.
    OnSongChordReleased(tavlo_);
}

SongLyrics::SongLyrics(QWidget* parent, Tavlo& tavlo, SongState& song,
                       std::function<void()> clicked)
    : QWidget(parent),
      tavlo_(tavlo),
      song_(song),
      clicked_(std::move(clicked)),
      fonts_(SongFontsOfSize(11)) {
    setObjectName("SongLyrics");
}

void SongLyrics::Refresh() {
    // With no song loaded there are no rows, and the widget shrinks to its margins.
    rows_ = song_.loaded ? LayOutSong(song_.sheet, fonts_) : std::vector<SongRow>{};
    double width = 0;
    double height = 0;
    for (const SongRow& row : rows_) {
        for (const SongText& text : row.texts) width = std::max(width, text.box.right());
        height = row.top + row.height;
    }
    // The minimum size covers the widest text and the bottom of the last row plus the 12 and 8
    // margins on both sides, so the scroll area scrolls to show it all.
    setMinimumSize(static_cast<int>(width) + 24, static_cast<int>(height) + 16);
    update();
}

QPoint SongLyrics::ChordCentre(int chord) const {
    for (const SongRow& row : rows_) {
        for (const SongText& text : row.texts) {
            // The first text carrying that chord index; its box is moved by the same 12, 8 offset
            // used to paint it.
            if (text.chord == chord) return text.box.translated(12, 8).center().toPoint();
        }
    }
    return {};
}

void SongLyrics::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Rows are painted at the 12, 8 offset, with song_.chosen as the highlighted chord.
    for (const SongRow& row : rows_) PaintSongRow(painter, row, fonts_, 12, 8, song_.chosen);
}

void SongLyrics::mousePressEvent(QMouseEvent* event) {
    // The press is moved into layout coordinates, and each chord's box is widened by 3 on all
    // sides to be easier to hit.
    const QPointF at = event->position() - QPointF(12, 8);
    for (const SongRow& row : rows_) {
        for (const SongText& text : row.texts) {
            if (text.chord >= 0 && text.box.adjusted(-3, -3, 3, 3).contains(at)) {
                OnSongChordClicked(tavlo_, song_, text.chord);
                clicked_();
                return;
            }
        }
    }
}

void SongLyrics::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // As in the strip, every release is passed on, whether or not the press hit a chord.
    OnSongChordReleased(tavlo_);
}

}  // namespace tavlo
