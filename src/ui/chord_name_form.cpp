// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_name_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "library/library_names.h"
#include "state/interfaces.h"
#include "ui/artwork.h"
#include "ui/twips.h"

namespace tavlo {

// The flags give a title bar but no close box; with reject overridden to do nothing, leaving goes
// through TryAccept.
ChordNameForm::ChordNameForm(const std::string& name, const std::string& description,
                             Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      prompts_(prompts) {
    setObjectName("ChordNameForm");
    setWindowTitle("Chord Workshop");
    setWindowIcon(TavloIcon());
    setModal(true);
    setFixedSize(TwipsSize(5040, 1920));
    (new QLabel("Chord name:", this))->setGeometry(TwipsRect(120, 120, 3000, 255));
    text1_ = new QLineEdit(QString::fromStdString(name), this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(TwipsRect(120, 375, 3480, 345));
    (new QLabel("Chord description:", this))->setGeometry(TwipsRect(120, 840, 3000, 255));
    text2_ = new QLineEdit(QString::fromStdString(description), this);
    text2_->setObjectName("Text2");
    text2_->setGeometry(TwipsRect(120, 1095, 4800, 345));
    commandOk_ = new QPushButton("OK", this);
    commandOk_->setObjectName("CommandOK");
    commandOk_->setGeometry(TwipsRect(3720, 360, 1200, 375));
    commandOk_->setDefault(true);
    connect(commandOk_, &QPushButton::clicked, this, &ChordNameForm::TryAccept);
    // The window is centred on the free part of the screen it is on, if it has one.
    if (const QScreen* screen = this->screen()) {
        QRect free = screen->availableGeometry();
        move(free.center() - QPoint(width() / 2, height() / 2));
    }
    // The name starts selected, so typing replaces it.
    text1_->selectAll();
}

std::string ChordNameForm::Name() const {
    return text1_->text().toStdString();
}

std::string ChordNameForm::Description() const {
    return text2_->text().toStdString();
}

// The name is checked before the description. The first text StoredNameFault objects to is
// reported, focused and selected, and the dialog stays open; accept runs only when both pass.
void ChordNameForm::TryAccept() {
    for (QLineEdit* box : {text1_, text2_}) {
        if (auto fault = StoredNameFault(box->text().toStdString())) {
            prompts_.Ask(*fault, Buttons::Ok, Icon::Exclamation, "Tavlo");
            box->setFocus();
            box->selectAll();
            return;
        }
    }
    accept();
}

// Whatever exec returns, both in-out strings are overwritten with the form's current texts.
void QtChordNamePrompt::AskChordName(std::string& name, std::string& description) {
    ChordNameForm form(name, description, prompts_, parent_);
    form.exec();
    name = form.Name();
    description = form.Description();
}

}  // namespace tavlo
