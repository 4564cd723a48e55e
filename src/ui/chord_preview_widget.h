// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Chord Archiver's picture of a stored chord, drawn in millimetres.

#include <QColor>
#include <QWidget>
#include <optional>

#include "files/chord_preview.h"

namespace tavlo {

class ChordPreviewWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChordPreviewWidget(QWidget* parent = nullptr);

    // Shows the chart in the colour given; nothing clears the picture.
    void SetChart(std::optional<ChordPreview> chart, QColor color);
    const std::optional<ChordPreview>& Chart() const { return chart_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<ChordPreview> chart_;
    QColor color_ = Qt::black;
};

}  // namespace tavlo
