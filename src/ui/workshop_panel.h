// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captioned panel of the workshops: raised, or sunken when marked; it
// reports clicks. The chord workshop's interval and scale panels and the
// instrument workshop's string panels are such panels.

#include <QLabel>

namespace tavlo {

class PanelLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PanelLabel(QWidget* parent);

    void SetMarked(bool marked);
    // An emphasised panel: the string being tuned.
    void SetHighlighted(bool highlighted);
    // A panel that can be picked shows the window's background, one that
    // cannot the plain button face.
    void SetPickable(bool pickable);
    bool Marked() const { return marked_; }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Restyle();

    bool marked_ = false;
    bool highlighted_ = false;
    bool pickable_ = false;
};

}  // namespace tavlo
