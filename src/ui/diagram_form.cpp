// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cstddef>

#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/diagram_window.h"
#include "state/tavlo.h"
#include "ui/choice_combo.h"
#include "ui/chord_chart_painter.h"
#include "ui/listen_button.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// Form size in twips; TwipsSize turns it into the fixed pixel size.
constexpr double kFormWidth = 6810;
constexpr double kFormHeight = 3075;
// Left edge of the template frame in twips.
constexpr double kFrameLeft = 2040;
// The microphone is looked for this long after the window first shows.
constexpr int kInputCheckDelayMs = 1500;
// Left edge in twips of each of the six template note labels, indexed as templateNotes_.
constexpr std::array<double, 6> kTemplateNoteLefts = {120, 525, 945, 1350, 1755, 2175};

// The chart pointer: a small chord chart with two notes on it.
QCursor ChartCursor() {
    // Drawn on a 32 by 32 transparent pixmap: a white card from (4,4) to (24,26), five vertical
    // lines at x = 6, 10, 14, 18 and 22, four horizontal ones at y = 6, 12, 18 and 24 with the top
    // one thickened, and two dots.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 4, 20, 22));
    painter.setPen(QPen(Qt::black, 1));
    for (int s = 0; s < 5; ++s) painter.drawLine(QPointF(6 + 4 * s, 6), QPointF(6 + 4 * s, 24));
    for (int k = 0; k < 4; ++k) painter.drawLine(QPointF(6, 6 + 6 * k), QPointF(22, 6 + 6 * k));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(6, 6), QPointF(22, 6));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(10, 15), 2, 2);
    painter.drawEllipse(QPointF(18, 21), 2, 2);
    painter.end();
    // The hot spot (4,4) is the card's top-left corner.
    return QCursor(picture, 4, 4);
}

}  // namespace

// The chart: white, kept as drawn until the next UpdateChordDiagram.
class ChartPicture : public QWidget {
  public:
    // Keeps only a reference to Tavlo; elements is written from outside and painted as it stands.
    ChartPicture(QWidget* parent, Tavlo& tavlo) : QWidget(parent), tavlo_(tavlo) {}
    std::vector<ChartElement> elements;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Each paint redraws the whole vector into the widget's current rectangle, so nothing else
        // is kept between paints.
        PaintChartElements(painter, QRectF(rect()), elements);
    }
    // Press and release go to the core without the button or position.
    void mousePressEvent(QMouseEvent*) override { OnChartPressed(tavlo_); }
    void mouseReleaseEvent(QMouseEvent*) override { OnChartReleased(tavlo_); }

  private:
    Tavlo& tavlo_;
};

DiagramForm::DiagramForm(Tavlo& tavlo) : tavlo_(tavlo) {
    setObjectName("DiagramForm");
    setWindowTitle("Chord");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(TwipsSize(kFormWidth, kFormHeight));
    // The chart comes before the frame and scan controls, and ConnectHandlers runs last because it
    // needs every widget already created.
    picture_ = new ChartPicture(this, tavlo_);
    picture_->setObjectName("DiagramPictureBox");
    picture_->setGeometry(TwipsRect(60, 75, 1905, 2565));
    picture_->setCursor(ChartCursor());
    BuildTemplateFrame();
    BuildScanControls();
    ConnectHandlers();
}

QComboBox* DiagramForm::AddCombo(QWidget* parent, const char* name, double left, double top,
                                 double width) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->move(TwipsPoint(left, top));
    // Only the width is fixed; the height is left to the style.
    combo->setFixedWidth(TwipsToPixels(width));
    combo->setMaxVisibleItems(20);
    return combo;
}

QCheckBox* DiagramForm::AddCheck(QWidget* parent, const char* name, const char* text, double left,
                                 double top, double width) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    check->setGeometry(TwipsRect(left, top, width, 255));
    return check;
}

void DiagramForm::BuildTemplateFrame() {
    // The title is a placeholder until ShowChordTemplate sets the state's frameCaption.
    templateFrame_ = new QGroupBox("Template: None", this);
    templateFrame_->setObjectName("TemplateFrame");
    templateFrame_->setGeometry(TwipsRect(kFrameLeft, 0, 4710, 1335));
    auto* keyLabel = new QLabel("Key:", templateFrame_);
    keyLabel->setObjectName("Label3");
    keyLabel->setGeometry(TwipsRect(120, 300, 735, 255));
    keyCombo_ = AddCombo(templateFrame_, "KeyCombo", 120, 600, 735);
    modeCheck_ = AddCheck(templateFrame_, "ModeCheck", "Mode:", 960, 300, 1575);
    // Only the initial look; ShowCheckBoxes later writes the state's value over it.
    modeCheck_->setChecked(true);
    modeCombo_ = AddCombo(templateFrame_, "ModeCombo", 960, 600, 1575);
    auto* chordLabel = new QLabel("Template:", templateFrame_);
    chordLabel->setObjectName("Label5");
    chordLabel->setGeometry(TwipsRect(2640, 300, 800, 255));
    chordCombo_ = AddCombo(templateFrame_, "ChordCombo", 2640, 600, 1935);
    copyCommand_ = new QPushButton("Copy", templateFrame_);
    copyCommand_->setObjectName("CopyTemplateFromChordCommand");
    copyCommand_->setGeometry(TwipsRect(3480, 300, 1080, 255));
    copyCommand_->setToolTip("Make the chord found the template");
    // A bold copy of the form's Arial 8.25 font for the note names.
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t j = 0; j < templateNotes_.size(); ++j) {
        auto* note = new QLabel(templateFrame_);
        note->setObjectName(QString("TemplateNote(%1)").arg(j));
        note->setGeometry(TwipsRect(kTemplateNoteLefts[j], 1005, 375, 255));
        note->setFont(bold);
        templateNotes_[j] = note;
    }
}

void DiagramForm::BuildScanControls() {
    // combo2_ is refilled from the scan's modeList and combo1_, below, from its resultList.
    combo2_ = AddCombo(this, "Combo2", 2160, 1440, 2415);
    templateCheck_ = AddCheck(this, "TemplateCheck", "Template", 2160, 1920, 1200);
    bassCheck_ = AddCheck(this, "BassCheck", "Bass notes", 3360, 1920, 1320);
    sharpCheck_ = AddCheck(this, "SharpCheck", "Enharmonic equivalents", 4680, 1920, 2055);
    combo1_ = AddCombo(this, "Combo1", 2160, 2325, 2415);
    exIntervalsLabel_ = new QLabel(this);
    exIntervalsLabel_->setObjectName("ExIntervalsLabel");
    exIntervalsLabel_->setGeometry(TwipsRect(4680, 2370, 2055, 255));
    // The missing intervals text shows in red.
    exIntervalsLabel_->setStyleSheet("color: rgb(255, 0, 0);");
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(TwipsRect(60, 2745, 6675, 255));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    listen_ = new ListenButton(tavlo_, this);
    listen_->setGeometry(TwipsRect(4680, 1440, 2055, 315));
}

void DiagramForm::ConnectHandlers() {
    // activated() comes only from the user; the program's own refills are silent.
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        // The handler runs only when the pick differs from the stored index; the list is refilled
        // either way, so the combo ends up showing what the state holds.
        if (index != tavlo_.scan.SelectedScanResult) OnScanResultChosen(tavlo_, index);
        ShowScanResultList();
    });
    connect(combo2_, &QComboBox::activated, this, [this](int index) {
        if (index != tavlo_.scan.ScanMatchMode) OnScanModeChosen(tavlo_, index);
        ShowScanModeList();
    });
    connect(keyCombo_, &QComboBox::activated, this,
            [this](int index) { OnTemplateKeyChosen(tavlo_, index); });
    connect(modeCombo_, &QComboBox::activated, this,
            [this](int index) { OnTemplateModeChosen(tavlo_, index); });
    connect(chordCombo_, &QComboBox::activated, this,
            [this](int index) { OnTemplateChordChosen(tavlo_, index); });
    connect(modeCheck_, &QCheckBox::clicked, this, [this](bool on) {
        // clicked carries the box's new state; ShowCheckBoxes then writes the state back, so the
        // box shows what the core kept rather than the click itself.
        OnModeCheckClicked(tavlo_, on);
        ShowCheckBoxes();
    });
    connect(templateCheck_, &QCheckBox::clicked, this, [this](bool on) {
        OnTemplateCheckClicked(tavlo_, on);
        ShowCheckBoxes();
    });
    connect(bassCheck_, &QCheckBox::clicked, this, [this](bool on) {
        OnBassCheckClicked(tavlo_, on);
        ShowCheckBoxes();
    });
    connect(sharpCheck_, &QCheckBox::clicked, this, [this](bool on) {
        OnSharpCheckClicked(tavlo_, on);
        ShowCheckBoxes();
    });
    connect(copyCommand_, &QPushButton::clicked, this, [this] {
        // Copying can change the template, so the boxes and enabled controls are refreshed
        // afterwards.
        CopyTemplateFromChord(tavlo_);
        ShowCheckBoxes();
    });
}

bool DiagramForm::IsOpen() const {
    // Both the form's own loaded_ flag and the core's open flag must be set; the Show and Update
    // methods do nothing otherwise.
    return loaded_ && tavlo_.windows.DiagramWindowOpen;
}

void DiagramForm::setVisible(bool visible) {
    // Loading happens only on a show while not loaded: the first show and the first after each
    // close; hides and repeat shows skip it.
    const bool loading = visible && !loaded_;
    if (loading) {
        MoveToStoredPosition(*this, tavlo_.windows.DiagramLeft, tavlo_.windows.DiagramTop);
        // Set before OnDiagramWindowLoaded so that, during that call, IsOpen depends only on the
        // core's flag.
        loaded_ = true;
        OnDiagramWindowLoaded(tavlo_);
        ShowCheckBoxes();
        // With listen_ as context, the delayed check is dropped if the button is destroyed before
        // it fires.
        QTimer::singleShot(kInputCheckDelayMs, listen_,
                           [listen = listen_] { listen->CheckInput(); });
    }
    QWidget::setVisible(visible);
    // Once shown the frame has its real size: keep all of it on the screen.
    if (loading) MoveToStoredPosition(*this, tavlo_.windows.DiagramLeft, tavlo_.windows.DiagramTop);
}

void DiagramForm::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        // The frame's top-left, converted to twips, goes to the core as the window's place;
        // clearing loaded_ makes the next show load again.
        const QPoint at = frameGeometry().topLeft();
        OnDiagramWindowUnloaded(tavlo_, static_cast<float>(PixelsToTwips(at.x())),
                                static_cast<float>(PixelsToTwips(at.y())));
        loaded_ = false;
    }
    // Closing is never refused.
    event->accept();
}

// The reference stays valid, but its contents are replaced by the next UpdateChordDiagram.
const std::vector<ChartElement>& DiagramForm::ChartElements() const {
    return picture_->elements;
}

void DiagramForm::UpdateChordDiagram() {
    if (!IsOpen()) return;
    // Rebuilds the elements from the current state and asks for a repaint; painting happens later
    // in ChartPicture::paintEvent.
    picture_->elements = DrawChordChart(ChartInputFromState(tavlo_));
    picture_->update();
}

void DiagramForm::ShowScanResultList() {
    if (IsOpen()) FillCombo(*combo1_, tavlo_.scan.resultList);
}

void DiagramForm::ShowScanModeList() {
    if (IsOpen()) FillCombo(*combo2_, tavlo_.scan.modeList);
}

void DiagramForm::ShowChordScanResult() {
    if (!IsOpen()) return;
    // label1_ gets the status text and the red label the missing intervals.
    label1_->setText(QString::fromStdString(tavlo_.scan.statusText));
    exIntervalsLabel_->setText(QString::fromStdString(tavlo_.scan.missingIntervalsText));
}

void DiagramForm::ShowTemplateKeyList() {
    if (IsOpen()) FillCombo(*keyCombo_, tavlo_.tmpl.keyList);
}

void DiagramForm::ShowTemplateModeList() {
    if (IsOpen()) FillCombo(*modeCombo_, tavlo_.tmpl.modeList);
}

void DiagramForm::ShowTemplateChordList() {
    if (IsOpen()) FillCombo(*chordCombo_, tavlo_.tmpl.chordList);
}

void DiagramForm::ShowChordTemplate() {
    if (!IsOpen()) return;
    const TemplateState& state = tavlo_.tmpl;
    templateFrame_->setTitle(QString::fromStdString(state.frameCaption));
    for (std::size_t j = 0; j < templateNotes_.size(); ++j) {
        // Label j takes note name j and turns red or black by templateNoteRed[j].
        templateNotes_[j]->setText(QString::fromStdString(state.Template.NoteNames[j].str()));
        templateNotes_[j]->setStyleSheet(state.templateNoteRed[j] ? "color: rgb(255, 0, 0);"
                                                                  : "color: rgb(0, 0, 0);");
    }
    ShowCheckBoxes();
}

void DiagramForm::ShowCheckBoxes() {
    // Unlike the other Show methods this has no IsOpen check, so it writes to the boxes even while
    // the window is closed.
    const DiagramChecks checks = DiagramCheckStates(tavlo_);
    for (auto [box, on] :
         {std::pair{modeCheck_, checks.mode}, std::pair{templateCheck_, checks.templateOn},
          std::pair{bassCheck_, checks.bass}, std::pair{sharpCheck_, checks.sharp}}) {
        // Blocks the box's signals, such as toggled, while its state is written back; the blocker
        // is released at the end of each pass.
        QSignalBlocker block(box);
        box->setChecked(on);
    }
    // Which template controls accept input is taken from the core.
    const TemplateControlStates enabled = TemplateControlsEnabled(tavlo_);
    keyCombo_->setEnabled(enabled.keyCombo);
    modeCheck_->setEnabled(enabled.modeCheck);
    modeCombo_->setEnabled(enabled.modeCombo);
    chordCombo_->setEnabled(enabled.chordCombo);
}

}  // namespace tavlo
