// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instrument workshop's picture of the shown neck: the nut, the frets,
// the strings and the marker dots, drawn at the size of the full fingerboard
// so that only its first frets show in the picture.

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <array>
#include <vector>

namespace tavlo {

struct NeckGeometry {
    double nutX = 0;
    std::vector<double> fretX;    // fret 1 first
    std::vector<double> stringY;  // string 0 (the lowest) first, at the bottom
    double top = 0, bottom = 0;   // the edges of the neck
    std::vector<QPointF> dots;    // centres of the marker dots
    double dotRadius = 0;
};

inline constexpr int kNeckFrets = 17;

// Frets spaced as on a real neck (each 2^(-1/12) of the string left before
// it), the last one near the right edge of `full`; strings evenly across.
NeckGeometry WorkshopNeckGeometry(int strings, const std::array<int, 21>& dots, QSizeF full);

class NeckPicture : public QWidget {
  public:
    explicit NeckPicture(QWidget* parent);
    void SetNeck(int strings, const std::array<int, 21>& dots);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    NeckGeometry geometry_;
};

}  // namespace tavlo
