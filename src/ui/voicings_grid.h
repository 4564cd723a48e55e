// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page of grips as small chord charts; a press on a chart fingers it.

#include <QWidget>

namespace tavlo {

struct Tavlo;

class VoicingsGrid : public QWidget {
    Q_OBJECT
  public:
    VoicingsGrid(QWidget* parent, Tavlo& tavlo);

    // The centre of cell `cell` in the grid's pixels, for tests.
    QPoint CellCentre(int cell) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Tavlo& tavlo_;
};

}  // namespace tavlo
