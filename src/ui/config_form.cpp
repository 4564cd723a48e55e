// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstddef>

#include "state/tavlo.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// Creates a check box of fixed 1575 by 255 twips at the given place; the object name lets it be
// found by name.
QCheckBox* AddCheck(QWidget* parent, const char* name, const char* text, double left, double top) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    check->setGeometry(TwipsRect(left, top, 1575, 255));
    return check;
}

// Every button shares left 3720 and a 1215 by 375 twips size, so only top differs: Apply at 720,
// Cancel at 1200 and OK at 1680 stack in one column.
QPushButton* AddButton(QWidget* parent, const char* name, const char* text, double top) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(3720, top, 1215, 375));
    return button;
}

}  // namespace

ConfigForm::ConfigForm(Tavlo& tavlo, QWidget* parent) : QDialog(parent), tavlo_(tavlo) {
    setObjectName("ConfigForm");
    setWindowTitle("Diagram Layout");
    // No close box: the dialog ends with Cancel or OK.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(TwipsSize(5040, 2535));
    // The controls must exist before the stored layout is written into them; setChecked does not
    // emit clicked, so loading leaves the OK button's text alone.
    BuildControls();
    const DiagramLayoutChoice current = CurrentDiagramLayout(tavlo_);
    tuningCheck_->setChecked(current.tuning);
    playedNotesCheck_->setChecked(current.playedNotes);
    capoPositionCheck_->setChecked(current.capoPosition);
    chordPositionCheck_->setChecked(current.chordPosition);
    // rangeIndex indexes the three-element fretRadio_ array, so it must be 0, 1 or 2.
    fretRadio_[static_cast<std::size_t>(current.rangeIndex)]->setChecked(true);
    lowestFretCheck_->setChecked(current.startAtLowestFret);
}

void ConfigForm::BuildControls() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel");
    panel->setGeometry(TwipsRect(120, 120, 3495, 2295));
    auto* show = new QGroupBox("Show in diagram:", panel);
    show->setGeometry(TwipsRect(0, 0, 3495, 1095));
    tuningCheck_ = AddCheck(show, "TuningCheck", "Tuning", 120, 360);
    playedNotesCheck_ = AddCheck(show, "PlayedNotesCheck", "Played Notes", 120, 720);
    capoPositionCheck_ = AddCheck(show, "CapoPositionCheck", "Capo Position", 1800, 360);
    chordPositionCheck_ = AddCheck(show, "ChordPositionCheck", "Chord Position", 1800, 720);
    auto* range = new QGroupBox("Diagram range:", panel);
    range->setGeometry(TwipsRect(0, 1170, 3495, 750));
    // Index i labels the radio "5 frets", "6 frets" or "7 frets" and puts its left at 120, 1320 or
    // 2520 twips; sharing one group box makes the three radios mutually exclusive.
    for (std::size_t i = 0; i < fretRadio_.size(); ++i) {
        auto* radio = new QRadioButton(QString("%1 frets").arg(5 + i), range);
        radio->setObjectName(QString("FretRadio(%1)").arg(i));
        radio->setGeometry(TwipsRect(120 + 1200.0 * static_cast<double>(i), 360, 1100, 255));
        connect(radio, &QRadioButton::clicked, this, &ConfigForm::MarkChanged);
        fretRadio_[i] = radio;
    }
    lowestFretCheck_ = new QCheckBox("Start at the lowest fret", panel);
    lowestFretCheck_->setObjectName("LowestFretCheck");
    lowestFretCheck_->setGeometry(TwipsRect(120, 2010, 3300, 255));
    for (QCheckBox* check : {tuningCheck_, playedNotesCheck_, capoPositionCheck_,
                             chordPositionCheck_, lowestFretCheck_}) {
        connect(check, &QCheckBox::clicked, this, &ConfigForm::MarkChanged);
    }
    auto* apply = AddButton(this, "ApplyCommand", "Apply", 720);
    auto* cancel = AddButton(this, "CancelCommand", "Cancel", 1200);
    saveCommand_ = AddButton(this, "SaveCommand", "OK", 1680);
    // As the default button, OK is the one Enter presses.
    saveCommand_->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &ConfigForm::Apply);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // Set before reject() so that closeEvent accepts a close coming from this button.
        closingByButton_ = true;
        reject();
    });
    connect(saveCommand_, &QPushButton::clicked, this, &ConfigForm::Save);
}

int ConfigForm::exec() {
    // Centres on the parent's screen, else the primary screen; with neither the place is left
    // unchanged. Example: a 1920 pixel screen at left 0 and a 400 pixel frame give left (1920 -
    // 400) / 2 = 760.
    const QScreen* where = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    if (where == nullptr) where = QGuiApplication::primaryScreen();
    if (where != nullptr) {
        const QRect area = where->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
    return QDialog::exec();
}

DiagramLayoutChoice ConfigForm::Choice() const {
    DiagramLayoutChoice choice{tuningCheck_->isChecked(),
                               playedNotesCheck_->isChecked(),
                               capoPositionCheck_->isChecked(),
                               chordPositionCheck_->isChecked(),
                               0,
                               lowestFretCheck_->isChecked()};
    // rangeIndex starts at 0 and takes the index of the last checked radio, so with none checked
    // it stays 0.
    for (std::size_t i = 0; i < fretRadio_.size(); ++i) {
        if (fretRadio_[i]->isChecked()) choice.rangeIndex = static_cast<int>(i);
    }
    return choice;
}

void ConfigForm::MarkChanged() {
    // After any click or Apply, OK reads "Exit"; its action stays Save.
    saveCommand_->setText("Exit");
}

void ConfigForm::Apply() {
    MarkChanged();
    // Pushes the choice into the running state without saving it; the dialog stays open.
    ApplyDiagramLayout(tavlo_, Choice());
}

void ConfigForm::Save() {
    // Saved before accept() closes the dialog, and the diagram is redrawn only after the dialog
    // has gone.
    SaveDiagramLayout(tavlo_, Choice());
    closingByButton_ = true;
    accept();
    RedrawDiagramAfterLayout(tavlo_);
}

// Escape counts as Cancel; the window system's close requests are refused.
void ConfigForm::closeEvent(QCloseEvent* event) {
    // Only a close flagged by Cancel or OK is accepted; any other close request is ignored.
    if (closingByButton_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace tavlo
