// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstddef>

#include "state/current_strings.h"
#include "state/keyboard_window.h"
#include "state/tavlo.h"
#include "ui/artwork.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// Converts each side of a twip box to pixels by dividing by kTwipsPerPixel.
QRectF PixelRect(const KeyBox& box) {
    return {box.left / kTwipsPerPixel, box.top / kTwipsPerPixel, box.width / kTwipsPerPixel,
            box.height / kTwipsPerPixel};
}

// White and any value not listed fall through to the white return after the switch.
QColor FillColour(KeyFill fill) {
    switch (fill) {
        case KeyFill::Red:
            return {255, 0, 0};
        case KeyFill::Black:
            return {0, 0, 0};
        case KeyFill::White:
            break;
    }
    return {255, 255, 255};
}

// Black on white keys, white on black and on the red selection.
QColor TextColour(KeyFill fill) {
    return fill == KeyFill::White ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

// Converts a key index for std::array subscripts without a range check; callers loop from 0 to
// kKeyboardKeys.
std::size_t At(int key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

// A selected key of -1 means no selection, so every key shows its plain fill.
KeyboardForm::KeyboardForm(Tavlo& tavlo) : tavlo_(tavlo) {
    setObjectName("KeyboardForm");
    setWindowTitle("Keyboard");
    setWindowIcon(TavloIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(kKeyboardWidth, kKeyboardHeight));
    setCursor(Qt::PointingHandCursor);
    setFont(QFont("Arial", 8, QFont::Bold));
    // The keys show their own colours from the start; a click recolours them.
    for (int key = 0; key < kKeyboardKeys; ++key) fills_[At(key)] = KeyFillFor(key, -1);
}

// Load runs on the first show after construction, and again after closeEvent has reset loaded_.
void KeyboardForm::setVisible(bool visible) {
    if (visible && !loaded_) Load();
    QWidget::setVisible(visible);
}

// Moves the window to its stored place and clears any selection colour before reporting the load.
void KeyboardForm::Load() {
    loaded_ = true;
    MoveToStoredPosition(*this, tavlo_.windows.KeyboardLeft, tavlo_.windows.KeyboardTop);
    for (int key = 0; key < kKeyboardKeys; ++key) fills_[At(key)] = KeyFillFor(key, -1);
    OnKeyboardWindowLoaded(tavlo_);
}

// The window's top-left corner is reported in twips, and loaded_ is cleared so the next show
// reloads. The close is always accepted.
void KeyboardForm::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        loaded_ = false;
        QPoint at = frameGeometry().topLeft();
        OnKeyboardWindowUnloaded(tavlo_, {static_cast<float>(PixelsToTwips(at.x())),
                                          static_cast<float>(PixelsToTwips(at.y()))});
    }
    event->accept();
}

// Recomputes the note names from the fingering and string count, and the lowest octave from
// RegisterShift; update() schedules a repaint instead of painting now.
void KeyboardForm::UpdateKeyboardFingering() {
    if (!tavlo_.windows.KeyboardWindowOpen) return;
    names_ = KeyboardNoteNames(tavlo_.fingering, CurrentStringCount(tavlo_));
    lowestOctave_ = KeyboardLowestOctave(tavlo_.fingering.RegisterShift);
    update();
}

// Recolours every key against the currently selected key and then schedules a repaint.
void KeyboardForm::UpdateKeyboard() {
    if (!tavlo_.windows.KeyboardWindowOpen) return;
    for (int key = 0; key < kKeyboardKeys; ++key) {
        fills_[At(key)] = KeyFillFor(key, tavlo_.SelectedKeyboardKey);
    }
    update();
}

// Out-of-range keys read as White instead of indexing past the array.
KeyFill KeyboardForm::KeyFillOf(int key) const {
    return key >= 0 && key < kKeyboardKeys ? fills_[At(key)] : KeyFill::White;
}

// Converts the click position back to twips, the units KeyAt works in, and passes whatever key it
// finds to OnKeyboardKeyClicked.
void KeyboardForm::mousePressEvent(QMouseEvent* event) {
    QPointF at = event->position() * kTwipsPerPixel;
    OnKeyboardKeyClicked(tavlo_, KeyAt(at.x(), at.y()));
}

// A raised panel: light upper and left edges, dark lower and right ones.
void KeyboardForm::PaintKey(QPainter& painter, int key) const {
    const KeyFill fill = fills_[At(key)];
    // The panel is shrunk by 1 px on the right and bottom so its outline stays inside the key box;
    // the bevel lines then sit 1 px inside that outline.
    QRectF panel = PixelRect(KeyPanel(key)).adjusted(0, 0, -1, -1);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(FillColour(fill));
    painter.drawRect(panel);
    const QColor light = fill == KeyFill::White ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = fill == KeyFill::White ? QColor(160, 160, 160) : QColor(32, 32, 32);
    QRectF inner = panel.adjusted(1, 1, -1, -1);
    painter.setPen(light);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    // An empty octave name means the key gets no octave label. The label is drawn in 6-pt non-bold
    // text, with grey on white keys and white otherwise.
    const std::string octave = KeyOctaveName(key, lowestOctave_);
    if (!octave.empty()) {
        painter.save();
        QFont small = painter.font();
        small.setPointSizeF(6);
        small.setBold(false);
        painter.setFont(small);
        painter.setPen(fill == KeyFill::White ? QColor(112, 112, 112) : QColor(255, 255, 255));
        painter.drawText(PixelRect(KeyOctaveBox(key)), Qt::AlignCenter,
                         QString::fromStdString(octave));
        painter.restore();
    }
    const std::string& name = names_[At(key)];
    // A key with no fingered note shows no name.
    if (name.empty()) return;
    painter.setPen(TextColour(fill));
    painter.drawText(PixelRect(KeyTextBox(key)), Qt::AlignCenter, QString::fromStdString(name));
}

// White keys are painted first and black keys after them, so the black keys lie on top wherever
// the boxes overlap.
void KeyboardForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // This dark grey fill is what shows between the keys.
    painter.fillRect(rect(), QColor(64, 64, 64));
    for (int key = 0; key < kKeyboardKeys; ++key) {
        if (!IsBlackKey(key)) PaintKey(painter, key);
    }
    for (int key = 0; key < kKeyboardKeys; ++key) {
        if (IsBlackKey(key)) PaintKey(painter, key);
    }
}

}  // namespace tavlo
