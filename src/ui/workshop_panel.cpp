// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workshop_panel.h"

#include <QMouseEvent>

namespace tavlo {

// Auto-fill makes the Window colour that Restyle sets paint the background; Restyle then applies
// the unmarked, unhighlighted look.
PanelLabel::PanelLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setLineWidth(2);
    setAutoFillBackground(true);
    Restyle();
}

// Returns early on an unchanged value, as the other two setters do, so no needless restyle
// happens.
void PanelLabel::SetMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    Restyle();
}

void PanelLabel::SetHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    Restyle();
}

void PanelLabel::SetPickable(bool pickable) {
    if (pickable == pickable_) return;
    pickable_ = pickable;
    Restyle();
}

// Only the left button emits clicked; the base handler runs for every press.
void PanelLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

// Later states override earlier ones: button face, then base colour if pickable, then highlight.
// Marking darkens whichever colour won, and marked or highlighted text turns bold.
void PanelLabel::Restyle() {
    setFrameStyle(QFrame::Panel | (marked_ ? QFrame::Sunken : QFrame::Raised));
    QPalette colours = palette();
    QColor face = palette().color(QPalette::Button);
    if (pickable_) face = palette().color(QPalette::Base);
    if (highlighted_) face = palette().color(QPalette::Highlight);
    if (marked_) face = face.darker(115);
    colours.setColor(QPalette::Window, face);
    colours.setColor(QPalette::WindowText, highlighted_ ? palette().color(QPalette::HighlightedText)
                                                        : palette().color(QPalette::ButtonText));
    setPalette(colours);
    QFont font = this->font();
    font.setBold(marked_ || highlighted_);
    setFont(font);
}

}  // namespace tavlo
