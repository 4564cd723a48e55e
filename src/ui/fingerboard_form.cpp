// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fingerboard_form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cstddef>
#include <optional>

#include "state/current_strings.h"
#include "state/fingerboard_window.h"
#include "state/fingering_ops.h"
#include "state/tavlo.h"
#include "ui/fingerboard_neck.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "views/fingerboard_geometry.h"

namespace tavlo {

namespace {

// Converts a twips area into a pixel rectangle.
QRect PixelRect(const TwipsArea& area) {
    return TwipsRect(area.left, area.top, area.width, area.height);
}

// Green is a darker 0,192,0; LightGrey, and any value outside the listed cases, falls through to
// 192,192,192.
QColor InkColour(LabelInk ink) {
    switch (ink) {
        case LabelInk::Black:
            return {0, 0, 0};
        case LabelInk::White:
            return {255, 255, 255};
        case LabelInk::Green:
            return {0, 192, 0};
        case LabelInk::Red:
            return {255, 0, 0};
        case LabelInk::LightGrey:
            break;
    }
    return {192, 192, 192};
}

// Only left, right and middle buttons map; any other button gives nullopt and the label ignores
// the event.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// Paints the capo over its whole rectangle; as a child of the neck it is placed in neck
// coordinates.
class CapoPicture : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintCapo(painter, rect());
    }
};

}  // namespace

// The neck picture with its position dots; the labels lie on it.
class FingerboardNeck : public QWidget {
  public:
    using QWidget::QWidget;
    // stringCount, leftHanded and dots are set by the form and read at the next paint, so each
    // change needs an update() to show.
    int stringCount = 0;
    bool leftHanded = false;
    std::vector<QRectF> dots;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The area is the full neck size in twips converted to pixels, not rect().
        const QRect area(QPoint(0, 0), TwipsSize(kFingerboardWidth, kFingerboardHeight));
        // Wood, wires, strings and round dots hold no text: a mirror serves.
        if (leftHanded) {
            // Translating by the width then scaling x by -1 maps x to width - x; with a 600 pixel
            // neck, x 100 is drawn at 500. The dots are drawn after the flip, so they are given in
            // right-handed places.
            painter.translate(area.width(), 0);
            painter.scale(-1, 1);
        }
        PaintNeck(painter, area, stringCount);
        for (const QRectF& dot : dots) PaintFretDot(painter, dot);
    }
};

// One label of a string: a note on a black or red disc, or plain text.
class StringLabel : public QWidget {
  public:
    // Keeps the two indices it was built with and passes them, with the button, to the core on
    // press and release.
    StringLabel(QWidget* parent, Tavlo& tavlo, int s, int f)
        : QWidget(parent), tavlo_(tavlo), s_(s), f_(f) {}

    void Show(const FingerboardLabel& label) {
        // Repaints only when the label differs from the one shown, so refilling the whole grid
        // touches only changed labels.
        if (label == shown_) return;
        shown_ = label;
        update();
    }
    const FingerboardLabel& Shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // No disc for LabelFill::None; Black gives a black disc and every other fill a red one.
        if (shown_.fill != LabelFill::None) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(shown_.fill == LabelFill::Black ? QColor(0, 0, 0) : QColor(255, 0, 0));
            // Inset by half a pixel so the antialiased edge stays inside the widget; a radius of
            // half the height rounds the ends fully.
            const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.drawRoundedRect(disc, disc.height() / 2, disc.height() / 2);
        }
        // With no text only the disc, if any, is drawn.
        if (shown_.text.empty()) return;
        painter.setPen(InkColour(shown_.ink));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, QString::fromStdString(shown_.text));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (auto button = ButtonOf(event->button())) FingerString(tavlo_, s_, f_, *button);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (auto button = ButtonOf(event->button())) OnStringLabelReleased(tavlo_, s_, f_, *button);
    }

  private:
    Tavlo& tavlo_;
    int s_;
    int f_;
    FingerboardLabel shown_{};
};

FingerboardForm::FingerboardForm(Tavlo& tavlo) : tavlo_(tavlo) {
    setObjectName("FingerboardForm");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(TwipsSize(kFingerboardWidth, kFingerboardHeight));
    setCursor(Qt::PointingHandCursor);
    // The neck fills the window; the capo picture is its child and stays hidden until
    // UpdateFingerboardLayout finds a capo area.
    picture1_ = new FingerboardNeck(this);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(TwipsRect(0, 0, kFingerboardWidth, kFingerboardHeight));
    picture2_ = new CapoPicture(picture1_);
    picture2_->setObjectName("Picture2");
    picture2_->hide();
    // Labels are created after the capo and before the commands, so on the neck they stack above
    // the capo and below the buttons.
    BuildLabels();
    // Order matters: PlaceForHand places the four buttons by index and relabels indices 2 and 3.
    commands_ = {AddCommand("OpenCommand", "O", FingerboardCommand::OpenAll),
                 AddCommand("MuffleCommand", "X", FingerboardCommand::MuffleAll),
                 AddCommand("ChordDownCommand", "<", FingerboardCommand::ChordDown),
                 AddCommand("ChordUpCommand", ">", FingerboardCommand::ChordUp)};
    // Starts right-handed; UpdateFingerboardLayout places everything again from the player's
    // setting.
    PlaceForHand(false);
}

void FingerboardForm::BuildLabels() {
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int s = 0; s < kFingerboardStrings; ++s) {
        for (int f = 0; f < kFingerboardFrets; ++f) {
            auto* label = new StringLabel(picture1_, tavlo_, s, f);
            // Names count the first index from 1 and the second from 0: s 0, f 3 gives
            // "String1(3)".
            label->setObjectName(QString("String%1(%2)").arg(s + 1).arg(f));
            label->setFont(font);
            label->setCursor(Qt::PointingHandCursor);
            labels_[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)] = label;
        }
    }
}

QPushButton* FingerboardForm::AddCommand(const char* name, const char* text,
                                         FingerboardCommand command) {
    auto* button = new QPushButton(text, picture1_);
    button->setObjectName(name);
    // NoFocus keeps a click from taking keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this,
            [this, command] { OnFingerboardCommand(tavlo_, command); });
    return button;
}

StringLabel* FingerboardForm::Label(int s, int f) const {
    // at() throws std::out_of_range for an index outside the grid.
    return labels_.at(static_cast<std::size_t>(s)).at(static_cast<std::size_t>(f));
}

const FingerboardLabel& FingerboardForm::LabelState(int s, int f) const {
    return Label(s, f)->Shown();
}

bool FingerboardForm::IsOpen() const {
    return loaded_ && tavlo_.windows.FingerboardWindowOpen;
}

void FingerboardForm::setVisible(bool visible) {
    const bool loading = visible && !loaded_;
    if (loading) {
        MoveToStoredPosition(*this, tavlo_.windows.FingerboardLeft, tavlo_.windows.FingerboardTop);
        // Set before OnFingerboardWindowLoaded so IsOpen then depends only on the core's flag;
        // UpdateFingerboardLayout below returns early without it.
        loaded_ = true;
        OnFingerboardWindowLoaded(tavlo_);
        // The first paint of the picture lays out the neck and the capo.
        UpdateFingerboardLayout();
    }
    QWidget::setVisible(visible);
    // Once shown the frame has its real size: keep all of it on the screen.
    if (loading)
        MoveToStoredPosition(*this, tavlo_.windows.FingerboardLeft, tavlo_.windows.FingerboardTop);
}

void FingerboardForm::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        const QPoint at = frameGeometry().topLeft();
        OnFingerboardWindowUnloaded(tavlo_, static_cast<float>(PixelsToTwips(at.x())),
                                    static_cast<float>(PixelsToTwips(at.y())));
        loaded_ = false;
    }
    event->accept();
}

void FingerboardForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The base handler runs first; every activation change, gained or lost, redraws the dots.
    if (event->type() == QEvent::ActivationChange) DrawFingerboardDots();
}

void FingerboardForm::UpdateFingerboard() {
    if (!IsOpen()) return;
    // Strings below the capo are muted first so the labels computed next reflect it; the caption
    // is set last.
    MuteStringsBelowCapo(tavlo_);
    UpdateFingering(-1);
    ShowInstrumentSettings();
}

void FingerboardForm::UpdateFingering(int w) {
    if (!IsOpen()) return;
    // The core fills grid_ for w, then every label is given its entry.
    UpdateFingeringLabels(tavlo_, w, grid_);
    ShowLabels();
}

void FingerboardForm::ShowLabels() {
    // No IsOpen check: it shows whatever grid_ holds.
    for (int s = 0; s < kFingerboardStrings; ++s) {
        for (int f = 0; f < kFingerboardFrets; ++f) {
            Label(s, f)->Show(grid_[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)]);
        }
    }
}

void FingerboardForm::ShowInstrumentSettings() {
    if (!IsOpen()) return;
    setWindowTitle(QString::fromStdString(CurrentFingerboardCaption(tavlo_)));
}

void FingerboardForm::DrawFingerboardDots() {
    if (!IsOpen()) return;
    const Instrument* instrument = CurrentInstrumentOrNull(tavlo_);
    const int strings = CurrentStringCount(tavlo_);
    picture1_->dots.clear();
    // Fret f reads Dots[f - 1], and only a value of 1 draws a dot: Dots[2] == 1 puts one at fret
    // 3. Without an instrument no dot is drawn.
    for (int f = 1; f <= LabelledFretCount(tavlo_); ++f) {
        if (instrument == nullptr || instrument->Dots[static_cast<std::size_t>(f - 1)] != 1)
            continue;
        picture1_->dots.push_back(PixelRect(FretDotArea(f, strings)));
    }
    picture1_->update();
}

void FingerboardForm::PlaceForHand(bool leftHanded) {
    for (int s = 0; s < kFingerboardStrings; ++s) {
        for (int f = 0; f < kFingerboardFrets; ++f) {
            Label(s, f)->setGeometry(PixelRect(MirroredForHand(StringLabelArea(s, f), leftHanded)));
        }
    }
    // Lefts 360 twips apart, each button 255 by 255 at top 2280.
    constexpr std::array<double, 4> kCommandLefts = {7665, 8025, 8385, 8745};
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const TwipsArea area{kCommandLefts[i], 2280, 255, 255};
        // Passed through MirroredForHand just as the labels are.
        commands_[i]->setGeometry(PixelRect(MirroredForHand(area, leftHanded)));
    }
    // The arrows point the way the grip moves: "<" towards the nut.
    commands_[2]->setText(leftHanded ? ">" : "<");
    commands_[3]->setText(leftHanded ? "<" : ">");
    picture1_->leftHanded = leftHanded;
}

void FingerboardForm::UpdateFingerboardLayout() {
    if (!IsOpen()) return;
    const int strings = CurrentStringCount(tavlo_);
    const bool leftHanded = tavlo_.player.LeftHanded;
    PlaceForHand(leftHanded);
    // With no capo area the capo picture is hidden.
    if (auto capo = CapoArea(tavlo_.instruments.CurrentCapo, strings)) {
        picture2_->setGeometry(PixelRect(MirroredForHand(*capo, leftHanded)));
        picture2_->show();
    } else {
        picture2_->hide();
    }
    const int frets = LabelledFretCount(tavlo_);
    for (int s = 0; s < kFingerboardStrings; ++s) {
        // The three lowest rows always show, as on every instrument.
        const bool rowShown = s < 3 || s < strings;
        for (int f = 0; f < kFingerboardFrets; ++f) Label(s, f)->setVisible(rowShown && f <= frets);
    }
    picture1_->stringCount = strings;
    picture1_->update();
}

}  // namespace tavlo
