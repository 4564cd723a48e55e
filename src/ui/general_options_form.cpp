// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/general_options_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "state/general_options.h"
#include "state/player_options.h"
#include "state/tavlo.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace tavlo {

// Builds every control at a fixed twip position. The two check boxes start from tavlo_.player, but
// the sharps/flats choice is left to showEvent. Every toggled handler is connected only after the
// initial setChecked calls, so those initial values are not reported as choices.
GeneralOptionsForm::GeneralOptionsForm(Tavlo& tavlo, QWidget* parent)
    : QDialog(parent), tavlo_(tavlo) {
    setObjectName("GeneralOptionsForm");
    setWindowTitle("General Options");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(TwipsSize(3300, 2670));
    frame_ = new QGroupBox("Notes presentation", this);
    frame_->setObjectName("Frame1");
    frame_->setGeometry(TwipsRect(120, 90, 3060, 1515));
    sharpOption_ = new QRadioButton("Sharps", frame_);
    sharpOption_->setObjectName("SharpOption");
    sharpOption_->setGeometry(TwipsRect(240, 330, 2700, 300));
    sharpOption_->setToolTip("Chord notes with plain sharps: C D# G");
    flatOption_ = new QRadioButton("Flats", frame_);
    flatOption_->setObjectName("FlatOption");
    flatOption_->setGeometry(TwipsRect(240, 705, 2700, 300));
    flatOption_->setToolTip("Each chord note spelled by its interval: C Eb G");
    playerSpellingCheck_ = new QCheckBox("S&pell as players write", frame_);
    playerSpellingCheck_->setObjectName("PlayerSpellingCheck");
    playerSpellingCheck_->setGeometry(TwipsRect(240, 1080, 2700, 300));
    playerSpellingCheck_->setToolTip(
        "Roots as lead sheets in the template's key write them, each note from its root, "
        "no double sharps or flats: Bb D F");
    // Set before its toggled signal is connected further down, so OnPlayerSpellingChosen is not
    // called for the stored value.
    playerSpellingCheck_->setChecked(tavlo_.player.PlayerSpelling);
    leftHandedCheck_ = new QCheckBox("&Left-handed", this);
    leftHandedCheck_->setObjectName("LeftHandedCheck");
    leftHandedCheck_->setGeometry(TwipsRect(240, 1695, 2940, 300));
    leftHandedCheck_->setToolTip(
        "Fingerboard and chord charts mirrored: the lowest string on the right");
    leftHandedCheck_->setChecked(tavlo_.player.LeftHanded);
    command1_ = new QPushButton("Close", this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(TwipsRect(1980, 2115, 1200, 390));
    command1_->setDefault(true);
    // Closing applies nothing: each choice has already been passed on by its handler.
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    // Centred across the screen, a third of the free height down.
    move(CentredThirdDown(size(), parent));
    // toggled(true) comes once per new choice, from the user or the program.
    connect(sharpOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OnNotesPresentationChosen(tavlo_, true);
    });
    connect(flatOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OnNotesPresentationChosen(tavlo_, false);
    });
    connect(playerSpellingCheck_, &QCheckBox::toggled, this,
            [this](bool on) { OnPlayerSpellingChosen(tavlo_, on); });
    connect(leftHandedCheck_, &QCheckBox::toggled, this,
            [this](bool on) { OnLeftHandedChosen(tavlo_, on); });
}

// Called on every show, but the body runs only once per dialog object because of opened_.
void GeneralOptionsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (opened_) return;
    opened_ = true;
    // Showing the current choice counts as choosing it, once.
    const bool sharps = tavlo_.scan.EnharmonicEquivalents;
    {
        // The blockers keep the programmatic setChecked from calling OnNotesPresentationChosen.
        // They live in an inner scope so signals are unblocked before OnGeneralOptionsOpened runs.
        // When EnharmonicEquivalents is true, Sharps is checked; otherwise Flats.
        QSignalBlocker blockSharp(sharpOption_);
        QSignalBlocker blockFlat(flatOption_);
        (sharps ? sharpOption_ : flatOption_)->setChecked(true);
    }
    OnGeneralOptionsOpened(tavlo_);
}

}  // namespace tavlo
