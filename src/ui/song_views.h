// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two drawn parts of the Song window: the strip of chord charts and the
// lyrics with their chords. Both paint through functions that the printed
// songbook page uses as well.

#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/song_layout.h"
#include "views/chord_chart.h"

class QPainter;

namespace tavlo {

struct Tavlo;
struct SongState;

// A chart of the strip: the chord's first occurrence and its picture.
struct StripChart {
    int chord = -1;  // index into SongSheet::chords
    ChartInput input;
    QString caption;  // "C shape, sounds Eb" or the symbol
};

std::vector<StripChart> StripCharts(const Tavlo& tavlo, const SongState& song);

// The strip's charts in rows `width` wide from `top`; returns the height used.
double PaintStrip(QPainter& painter, const std::vector<StripChart>& charts, double left, double top,
                  double width, double scale, int highlighted,
                  std::vector<QRectF>* boxes = nullptr);

// One laid-out row, moved down by `top`.
void PaintSongRow(QPainter& painter, const SongRow& row, const SongFonts& fonts, double left,
                  double top, int highlighted);

class SongStrip : public QWidget {
    Q_OBJECT
  public:
    // `clicked` runs after a chart was clicked, for the window to redraw.
    SongStrip(QWidget* parent, Tavlo& tavlo, SongState& song, std::function<void()> clicked);
    void Refresh();
    // The centre of the chart of distinct chord n, for tests.
    QPoint ChartCentre(int n) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Tavlo& tavlo_;
    SongState& song_;
    std::function<void()> clicked_;
    std::vector<StripChart> charts_;
    std::vector<QRectF> boxes_;
};

class SongLyrics : public QWidget {
    Q_OBJECT
  public:
    SongLyrics(QWidget* parent, Tavlo& tavlo, SongState& song, std::function<void()> clicked);
    void Refresh();
    // Where chord n of the song stands, for tests.
    QPoint ChordCentre(int chord) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Tavlo& tavlo_;
    SongState& song_;
    std::function<void()> clicked_;
    SongFonts fonts_;
    std::vector<SongRow> rows_;
};

}  // namespace tavlo
