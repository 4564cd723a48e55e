// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voicings_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "state/tavlo.h"
#include "state/voicings_display.h"
#include "state/voicings_window.h"
#include "ui/artwork.h"
#include "ui/chart_export_dialog.h"
#include "ui/choice_combo.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/voicings_grid.h"

namespace tavlo {

// Every control is built before any is connected, so no handler meets a null pointer. Nothing is
// read from the core until the window is first shown.
VoicingsForm::VoicingsForm(Tavlo& tavlo) : tavlo_(tavlo) {
    setObjectName("VoicingsForm");
    setWindowTitle("Voicings");
    setWindowIcon(TavloIcon());
    // CustomizeWindowHint with only the title, system menu and close hints leaves the window
    // without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    setFont(font);
    BuildControls();
    ConnectHandlers();
}

void VoicingsForm::BuildControls() {
    auto* chordRow = new QHBoxLayout;
    auto* chordLabel = new QLabel("C&hord:", this);
    chordEdit_ = new QLineEdit(this);
    chordEdit_->setObjectName("VoicingsChordEdit");
    chordEdit_->setPlaceholderText("Cmaj7, F#m7b5, D/F# or C E G Bb");
    // The buddy makes Alt+H move the focus to the chord field.
    chordLabel->setBuddy(chordEdit_);
    showButton_ = new QPushButton("&Show", this);
    showButton_->setObjectName("VoicingsShowButton");
    chordRow->addWidget(chordLabel);
    chordRow->addWidget(chordEdit_, 1);
    chordRow->addWidget(showButton_);

    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName("VoicingsError");
    errorLabel_->setStyleSheet("color: #c00000;");
    errorLabel_->setWordWrap(true);
    // The error line stays hidden until UpdateVoicings finds an error text.
    errorLabel_->hide();

    auto* optionsRow = new QHBoxLayout;
    auto* spanLabel = new QLabel("S&pan:", this);
    spanCombo_ = new QComboBox(this);
    spanCombo_->setObjectName("VoicingsSpanCombo");
    spanLabel->setBuddy(spanCombo_);
    rootCheck_ = new QCheckBox("&Root in bass", this);
    rootCheck_->setObjectName("VoicingsRootCheck");
    optionsRow->addWidget(spanLabel);
    optionsRow->addWidget(spanCombo_);
    // 300 twips is 20 pixels of space between the span selector and the check box.
    optionsRow->addSpacing(TwipsToPixels(300));
    optionsRow->addWidget(rootCheck_);
    optionsRow->addStretch(1);

    headingLabel_ = new QLabel(this);
    headingLabel_->setObjectName("VoicingsHeading");
    QFont bold = font();
    bold.setBold(true);
    headingLabel_->setFont(bold);

    grid_ = new VoicingsGrid(this, tavlo_);

    auto* pageRow = new QHBoxLayout;
    previousButton_ = new QPushButton("< Pre&vious", this);
    previousButton_->setObjectName("VoicingsPreviousButton");
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName("VoicingsPage");
    pageLabel_->setAlignment(Qt::AlignCenter);
    nextButton_ = new QPushButton("&Next >", this);
    nextButton_->setObjectName("VoicingsNextButton");
    exportButton_ = new QPushButton("&Export Page...", this);
    exportButton_->setObjectName("VoicingsExportButton");
    exportButton_->setToolTip("Save the charts of this page as a PNG or SVG picture or a PDF");
    pageRow->addWidget(previousButton_);
    pageRow->addWidget(pageLabel_, 1);
    pageRow->addWidget(nextButton_);
    pageRow->addSpacing(TwipsToPixels(300));
    pageRow->addWidget(exportButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chordRow);
    layout->addWidget(errorLabel_);
    layout->addLayout(optionsRow);
    layout->addWidget(headingLabel_);
    layout->addWidget(grid_);
    layout->addLayout(pageRow);
    // SetFixedSize makes the window exactly the size its layout asks for, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void VoicingsForm::ConnectHandlers() {
    // Enter in the field and the Show button both hand the same typed text to the core.
    auto typed = [this] { OnVoicingsChordTyped(tavlo_, chordEdit_->text().toStdString()); };
    connect(chordEdit_, &QLineEdit::returnPressed, this, typed);
    connect(showButton_, &QPushButton::clicked, this, typed);
    // Page steps are -1 and +1. UpdateVoicings disables each button whenever
    // VoicingsHasPreviousPage or VoicingsHasNextPage is false.
    connect(previousButton_, &QPushButton::clicked, this, [this] { OnVoicingsPage(tavlo_, -1); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { OnVoicingsPage(tavlo_, 1); });
    // The sheet is built from the current page at the moment of the press and named after the
    // chord. exportFolder_ is passed along on every export.
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        ExportChartSheet(this, "Export Voicings Page", tavlo_.voicings.chordName,
                         VoicingsPageSheet(tavlo_), exportFolder_);
    });
    // The platform's page keys work anywhere in the window, not only when a button has the focus.
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, this,
            [this] { OnVoicingsPage(tavlo_, -1); });
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, this,
            [this] { OnVoicingsPage(tavlo_, 1); });
    connect(spanCombo_, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnVoicingsSpanChosen(tavlo_, index); });
    connect(rootCheck_, &QCheckBox::toggled, this,
            [this](bool checked) { OnVoicingsRootInBassClicked(tavlo_, checked); });
}

// Loading runs before the widget becomes visible, so the window is already at its stored place
// when it appears. Later calls while loaded_ is true only show or hide it.
void VoicingsForm::setVisible(bool visible) {
    if (visible && !loaded_) Load();
    QWidget::setVisible(visible);
}

// loaded_ is set first. The stored Left and Top are in twips, because closeEvent saves them that
// way.
void VoicingsForm::Load() {
    loaded_ = true;
    MoveToStoredPosition(*this, tavlo_.voicings.Left, tavlo_.voicings.Top);
    OnVoicingsWindowLoaded(tavlo_);
}

// Only a loaded window reports its position, so a second close without a show in between does not
// unload twice. The frame's top-left in pixels is stored as twips: (40, 60) becomes (600, 900).
// The close itself is always accepted.
void VoicingsForm::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        loaded_ = false;
        QPoint at = frameGeometry().topLeft();
        OnVoicingsWindowUnloaded(tavlo_, static_cast<float>(PixelsToTwips(at.x())),
                                 static_cast<float>(PixelsToTwips(at.y())));
    }
    event->accept();
}

void VoicingsForm::UpdateVoicings() {
    // While the window is closed there are no controls to refresh, so calls from the core are
    // ignored.
    if (!tavlo_.voicings.WindowOpen) return;
    const VoicingsState& v = tavlo_.voicings;
    const QString chordText = QString::fromStdString(v.chordText);
    // The field is written only when its text differs, so a refresh while the user types does not
    // move the cursor.
    if (chordEdit_->text() != chordText) chordEdit_->setText(chordText);
    errorLabel_->setText(QString::fromStdString(v.error));
    errorLabel_->setVisible(!v.error.empty());
    FillCombo(*spanCombo_, v.spanList);
    {
        // Without the blocker, setting the check would fire toggled and send the value back to the
        // core as if the user had clicked.
        QSignalBlocker block(rootCheck_);
        rootCheck_->setChecked(v.rootInBass);
    }
    headingLabel_->setText(QString::fromStdString(VoicingsHeading(tavlo_)));
    pageLabel_->setText(QString::fromStdString(VoicingsPageText(tavlo_)));
    previousButton_->setEnabled(VoicingsHasPreviousPage(tavlo_));
    nextButton_->setEnabled(VoicingsHasNextPage(tavlo_));
    // Exporting needs at least one grip.
    exportButton_->setEnabled(!v.grips.empty());
    // update() only schedules a repaint; the grid reads the grips itself in paintEvent.
    grid_->update();
}

}  // namespace tavlo
