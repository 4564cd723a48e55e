// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workshop_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include "library/registers.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"
#include "ui/choice_combo.h"
#include "ui/twips.h"
#include "ui/workshop_dialog.h"
#include "ui/workshop_neck.h"
#include "ui/workshop_panel.h"

namespace tavlo {

namespace {

// Window layout in twips.
constexpr double kWidth = 7935, kHeight = 4800;
// The neck picture and the tuning panel share this rectangle; in tune mode the tuning panel covers
// the picture.
constexpr double kPictureLeft = 840, kPictureTop = 1620, kPictureWidth = 2895,
                 kPictureHeight = 2415;
// Seven naturals share the picture's width, so each is 2895 / 7, about 413.6 twips.
constexpr double kNaturalWidth = kPictureWidth / 7;
// The dots, and in tune mode the octave marks in their place.
constexpr double kDotsLeft = 3900, kDotsTop = 1560, kDotsWidth = 3915, kDotsHeight = 2475;

// An editable box whose text renames the shown entry. NoInsert keeps Enter or a focus change from
// adding the typed text as a new item.
QComboBox* AddNameBox(QWidget* parent, const char* name, const QRect& place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typing renames; completing to another entry's name would pick that entry.
    combo->setCompleter(nullptr);
    combo->setGeometry(place);
    return combo;
}

// Laid out like one octave of a piano: naturals below, sharps above them.
QRect NoteButtonPlace(int n) {
    // Gives the natural column each of the 12 notes sits on; a sharp shares its index with the
    // natural below it.
    static constexpr std::array<int, 12> kWhiteIndex = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    const bool sharp = n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
    const double white = kWhiteIndex[static_cast<std::size_t>(n)];
    // A sharp is 390 twips wide and centred on the line between its natural and the next one. For
    // n = 1 it runs from about 218.6 to 608.6 twips, 480 twips down.
    if (sharp) return TwipsRect((white + 1) * kNaturalWidth - 195, 480, 390, 735);
    // A natural fills its column less 15 twips on each side. n = 0 starts at 15 and n = 11 at
    // about 2496.4, so it ends at 2880, inside the 2895-wide panel.
    return TwipsRect(white * kNaturalWidth + 15, 1290, kNaturalWidth - 30, 1035);
}

}  // namespace

// Every control is built before OpenInstrumentWorkshop fills workshop_, because the first Show
// writes into all of them.
WorkshopForm::WorkshopForm(Tavlo& tavlo, QWidget* parent) : QDialog(parent), tavlo_(tavlo) {
    SetUpWorkshopDialog(*this, "WorkshopForm", TwipsSize(kWidth, kHeight));
    BuildNameRows();
    BuildNeck();
    BuildTuningPanel();
    BuildDots();
    BuildOctaveMarks();
    BuildCommands();
    CentreOnScreen(*this);
    OpenInstrumentWorkshop(tavlo_, workshop_);
    Show();
}

// The name boxes lose their focus while the window goes away; the working
// copy is gone by then and must not be checked.
WorkshopForm::~WorkshopForm() {
    for (QComboBox* box : {instrumentCombo_, tuningCombo_}) box->lineEdit()->disconnect(this);
}

void WorkshopForm::BuildNameRows() {
    AddLabel(this, "Instrument:", TwipsRect(120, 120, 3000, 255));
    instrumentCombo_ = AddNameBox(this, "InstrumentCombo", TwipsRect(120, 375, 3060, 345));
    newInstrument_ = AddButton(this, "Add", "NewInstrumentCommand", TwipsRect(3300, 360, 975, 375));
    deleteInstrument_ =
        AddButton(this, "Delete", "DeleteInstrumentCommand", TwipsRect(4380, 360, 975, 375));
    AddLabel(this, "Number of strings:", TwipsRect(5580, 120, 2235, 255));
    stringsText_ = new QLineEdit(this);
    stringsText_->setObjectName("NumberOfStringsText");
    stringsText_->setGeometry(TwipsRect(5580, 375, 735, 345));
    AddLabel(this, "Number of frets:", TwipsRect(5580, 840, 2235, 255));
    fretsText_ = new QLabel(this);
    fretsText_->setObjectName("NumberOfFretsText");
    fretsText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fretsText_->setGeometry(TwipsRect(5580, 1095, 735, 345));

    AddLabel(this, "Tuning:", TwipsRect(120, 840, 3000, 255));
    tuningCombo_ = AddNameBox(this, "TuningCombo", TwipsRect(120, 1095, 3060, 345));
    newTuning_ = AddButton(this, "Add", "NewTuningCommand", TwipsRect(3300, 1080, 975, 375));
    deleteTuning_ =
        AddButton(this, "Delete", "DeleteTuningCommand", TwipsRect(4380, 1080, 975, 375));

    // Each name box is watched for Enter and checks its name whenever editing ends, which includes
    // losing the focus.
    for (QComboBox* box : {instrumentCombo_, tuningCombo_}) {
        box->lineEdit()->installEventFilter(this);
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, box] { CommitName(box); });
    }
    // A pick from the list switches entry only once any typed name has been settled.
    connect(instrumentCombo_, &QComboBox::activated, this, [this](int index) {
        if (!ChosenNotTyped(instrumentCombo_, index)) return;
        OnWorkshopInstrumentChosen(tavlo_, workshop_, index);
        Show();
    });
    connect(tuningCombo_, &QComboBox::activated, this, [this](int index) {
        if (!ChosenNotTyped(tuningCombo_, index)) return;
        OnWorkshopTuningChosen(tavlo_, workshop_, index);
        Show();
    });
    connect(newInstrument_, &QPushButton::clicked, this, [this] {
        // Both names are settled first. If either is refused, the command does nothing and the
        // refused box keeps the focus.
        if (!CommitName(instrumentCombo_) || !CommitName(tuningCombo_)) return;
        OnNewInstrument(tavlo_, workshop_);
        Show();
        // The new entry's name is selected so typing replaces it straight away.
        instrumentCombo_->setFocus();
        instrumentCombo_->lineEdit()->selectAll();
    });
    connect(deleteInstrument_, &QPushButton::clicked, this, [this] {
        if (!CommitName(instrumentCombo_) || !CommitName(tuningCombo_)) return;
        OnDeleteInstrument(tavlo_, workshop_);
        Show();
    });
    connect(newTuning_, &QPushButton::clicked, this, [this] {
        if (!CommitName(instrumentCombo_) || !CommitName(tuningCombo_)) return;
        OnNewTuning(tavlo_, workshop_);
        Show();
        tuningCombo_->setFocus();
        tuningCombo_->lineEdit()->selectAll();
    });
    connect(deleteTuning_, &QPushButton::clicked, this, [this] {
        if (!CommitName(instrumentCombo_) || !CommitName(tuningCombo_)) return;
        OnDeleteTuning(tavlo_, workshop_);
        Show();
    });
    stringsText_->installEventFilter(this);
    // textEdited fires only for user edits, not for Show's setText, so a refresh cannot feed back
    // into it. Selecting all afterwards lets the next key replace the number.
    connect(stringsText_, &QLineEdit::textEdited, this, [this](const QString& text) {
        OnStringsChanged(workshop_, text.toStdString());
        Show();
        stringsText_->selectAll();
    });
}

void WorkshopForm::BuildNeck() {
    picture_ = new NeckPicture(this);
    picture_->setGeometry(TwipsRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
    // Six rows share the picture's height at 402.5 twips each, and each panel keeps 15 twips clear
    // above and below. String 0's panel starts at 1620 + 5 × 402.5 + 15 = 3647.5.
    const double panelHeight = kPictureHeight / 6;
    for (int s = 0; s < 6; ++s) {
        auto* panel = new PanelLabel(this);
        panel->setObjectName(QString("StringCommand%1").arg(s));
        // String 0, the lowest, at the bottom.
        panel->setGeometry(
            TwipsRect(120, kPictureTop + (5 - s) * panelHeight + 15, 615, panelHeight - 30));
        // The click goes to the core; Show then updates which panel is highlighted and which can
        // be picked.
        connect(panel, &PanelLabel::clicked, this, [this, s] {
            OnStringPanelClicked(workshop_, s);
            Show();
        });
        strings_[static_cast<std::size_t>(s)] = panel;
    }
}

void WorkshopForm::BuildTuningPanel() {
    tuningPanel_ = new QFrame(this);
    tuningPanel_->setObjectName("TuningPanel");
    // The filled background lets the panel hide the neck picture it lies on.
    tuningPanel_->setAutoFillBackground(true);
    tuningPanel_->setGeometry(TwipsRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
    characteristics_ = new QLabel(tuningPanel_);
    characteristics_->setObjectName("CharacteristicsLabel");
    characteristics_->setAlignment(Qt::AlignCenter);
    characteristics_->setGeometry(TwipsRect(60, 90, kPictureWidth - 120, 300));
    for (int n = 0; n < 12; ++n) {
        auto* note = new QPushButton(QString::fromStdString(LookupNoteName(n)), tuningPanel_);
        note->setObjectName(QString("WorkshopNote%1").arg(n));
        note->setGeometry(NoteButtonPlace(n));
        note->setCheckable(true);
        note->setAutoDefault(false);
        // The button's own toggle is overwritten by Show, which ticks only the note the core
        // emphasises.
        connect(note, &QPushButton::clicked, this, [this, n] {
            OnWorkshopNote(workshop_, n);
            Show();
        });
        notes_[static_cast<std::size_t>(n)] = note;
    }
    // The sharps lie over the naturals, as on a keyboard.
    for (int n : {1, 3, 6, 8, 10}) notes_[static_cast<std::size_t>(n)]->raise();
}

void WorkshopForm::BuildDots() {
    auto* frame = new QGroupBox("Fingerboard Dots:", this);
    // This is the same rectangle as the octave-marks panel, and ShowOctaveMarks shows one or the
    // other by mode.
    frame->setGeometry(TwipsRect(3900, 1560, 3915, 2475));
    dotsPanel_ = frame;
    for (int k = 0; k < kWorkshopDots; ++k) {
        auto* box = new QCheckBox(QString::number(k + 1), frame);
        box->setObjectName(QString("Dots%1").arg(k));
        // Six boxes per row: dot k = 7 sits in column 1, row 1, at 765 by 1020 twips inside the
        // frame.
        box->setGeometry(TwipsRect(150 + (k % 6) * 615, 360 + (k / 6) * 660, 600, 300));
        // toggled also fires when Show ticks a box, which is why Show blocks its signals while
        // writing.
        connect(box, &QCheckBox::toggled, this, [this, k](bool ticked) {
            OnDotClicked(workshop_, k, ticked);
            Show();
        });
        dots_[static_cast<std::size_t>(k)] = box;
    }
}

// One row per string beside its panel on the neck, string 0 at the bottom: a
// re-entrant string (the ukulele's high G) is ticked to sound an octave up.
void WorkshopForm::BuildOctaveMarks() {
    auto* frame = new QGroupBox("Octave marks (re-entrant strings):", this);
    frame->setObjectName("OctaveMarksPanel");
    frame->setGeometry(TwipsRect(kDotsLeft, kDotsTop, kDotsWidth, kDotsHeight));
    const double rowHeight = kPictureHeight / 6;
    for (int s = 0; s < kMaxStrings; ++s) {
        // A row's top in the frame is the picture's offset from the frame (60) plus the row offset
        // plus 45. String 0 sits at 60 + 5 × 402.5 + 45 = 2117.5, level with its panel on the
        // neck.
        const double top = kPictureTop - kDotsTop + (5 - s) * rowHeight + 45;
        auto* label = new QLabel(QString("String %1").arg(s + 1), frame);
        label->setGeometry(TwipsRect(150, top, 1200, 300));
        auto* box = new QCheckBox("8va", frame);
        box->setObjectName(QString("OctaveMark%1").arg(s));
        box->setGeometry(TwipsRect(1350, top, 900, 300));
        // clicked fires only for the user, not when ShowOctaveMarks sets the tick.
        connect(box, &QCheckBox::clicked, this, [this, s](bool ticked) {
            OnOctaveMarkClicked(workshop_, s, ticked);
            Show();
        });
        octaveMarks_[static_cast<std::size_t>(s)] = box;
        octaveMarkLabels_[static_cast<std::size_t>(s)] = label;
    }
    BuildRegister(frame);
    octaveMarksPanel_ = frame;
}

// Beside the marks: the octave the first string sounds in, and what the
// strings sound as tuned, so a register is chosen by ear and by name.
void WorkshopForm::BuildRegister(QWidget* panel) {
    auto* label = new QLabel("String 1 octave:", panel);
    label->setWordWrap(true);
    label->setGeometry(TwipsRect(2300, 150, 1550, 480));
    register_ = new QSpinBox(panel);
    register_->setObjectName("RegisterBox");
    register_->setRange(kLowestRegister, kHighestRegister);
    register_->setToolTip("The octave the first string sounds in: 4 for a ukulele's G4");
    register_->setGeometry(TwipsRect(2300, 660, 900, 330));
    label->setBuddy(register_);
    // A new octave refreshes only the marks, the register box and the sounding names, not the
    // whole form.
    connect(register_, &QSpinBox::valueChanged, this, [this](int octave) {
        OnRegisterChosen(workshop_, octave);
        ShowOctaveMarks();
    });
    auto* sounds = new QLabel("Sounds:", panel);
    sounds->setGeometry(TwipsRect(2300, 1140, 1550, 300));
    soundingNames_ = new QLabel(panel);
    soundingNames_->setObjectName("SoundingNames");
    soundingNames_->setWordWrap(true);
    soundingNames_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    soundingNames_->setGeometry(TwipsRect(2300, 1440, 1550, 900));
}

void WorkshopForm::BuildCommands() {
    tune_ = AddButton(this, "Tune", "TuneCommand", TwipsRect(840, 4200, 1215, 375));
    cancel_ = AddButton(this, "Cancel", "CancelCommand", TwipsRect(5280, 4200, 1215, 375));
    exit_ = AddButton(this, "OK", "ExitCommand", TwipsRect(6600, 4200, 1215, 375));
    // OK is the default button. The Add, Delete and Tune buttons are made without auto-default,
    // and Enter in the name boxes is taken by the event filter.
    exit_->setDefault(true);
    connect(tune_, &QPushButton::clicked, this, [this] {
        OnTune(workshop_);
        Show();
    });
    // Cancel and OK go through member functions so that reject() can share Cancel.
    connect(cancel_, &QPushButton::clicked, this, &WorkshopForm::Cancel);
    connect(exit_, &QPushButton::clicked, this, &WorkshopForm::Exit);
}

// Writes the form from workshop_. The caption, the OK text and both lists are filled even with no
// instrument; everything that reads Shown() waits until there is one.
void WorkshopForm::Show() {
    const InstrumentWorkshop& ws = workshop_;
    const bool tuning = ws.mode == WorkshopMode::Tune;
    setWindowTitle(QString::fromStdString(WorkshopCaption(ws)));
    exit_->setText(QString::fromStdString(ExitCaption(ws)));
    FillCombo(*instrumentCombo_, ws.instrumentList);
    FillCombo(*tuningCombo_, ws.tuningList);
    if (ws.WorkshopInstrumentCount == 0) return;
    const Instrument& shown = ws.Shown();
    picture_->SetNeck(shown.StringCount, shown.Dots);
    for (int s = 0; s < 6; ++s) {
        PanelLabel* panel = strings_[static_cast<std::size_t>(s)];
        panel->setText(QString::fromStdString(ws.stringCaptions[static_cast<std::size_t>(s)]));
        // A string can be picked only in tune mode, and only if the shown instrument has that
        // string.
        panel->SetPickable(tuning && s < shown.StringCount);
        panel->SetHighlighted(s == ws.highlightedString);
    }
    // Written only when different, so the text the user is typing is not reset.
    if (stringsText_->text().toStdString() != ws.stringsText) {
        stringsText_->setText(QString::fromStdString(ws.stringsText));
    }
    fretsText_->setText(QString::fromStdString(ws.fretsText));
    for (int k = 0; k < kWorkshopDots; ++k) {
        QCheckBox* box = dots_[static_cast<std::size_t>(k)];
        // Blocked so a tick written from the core does not call OnDotClicked.
        QSignalBlocker block(box);
        box->setChecked(shown.Dots[static_cast<std::size_t>(k)] != 0);
    }
    tuningPanel_->setVisible(tuning);
    ShowOctaveMarks();
    characteristics_->setText(QString::fromStdString(ws.characteristicsText));
    for (int n = 0; n < 12; ++n)
        notes_[static_cast<std::size_t>(n)]->setChecked(n == ws.emphasisedNote);
}

// Called by Show and by the register box. The dots panel and the octave marks share a rectangle,
// so only one is visible at a time. Rows beyond the instrument's string count are hidden.
void WorkshopForm::ShowOctaveMarks() {
    const InstrumentWorkshop& ws = workshop_;
    const bool tuning = ws.mode == WorkshopMode::Tune;
    dotsPanel_->setVisible(!tuning);
    octaveMarksPanel_->setVisible(tuning);
    for (int s = 0; s < kMaxStrings; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const bool shown = s < ws.Shown().StringCount;
        QCheckBox* box = octaveMarks_[slot];
        QSignalBlocker block(box);
        box->setVisible(shown);
        octaveMarkLabels_[slot]->setVisible(shown);
        // The tick and the caption both come from that string's TuneOctaves entry.
        box->setChecked(ws.TuneOctaves[slot] != 0);
        box->setText(QString::fromStdString(OctaveMarkCaption(ws.TuneOctaves[slot])));
    }
    // Without the blocker, setValue would fire valueChanged and run OnRegisterChosen again from
    // inside this refresh.
    QSignalBlocker block(register_);
    register_->setValue(TunedRegister(ws));
    soundingNames_->setText(QString::fromStdString(TunedStringNames(ws)));
}

// A combo box that loses its focus with the name of another entry typed in
// activates that entry. Typing renames the shown entry here, so such a text is
// checked as a name instead; an entry picked from the list after typing is
// chosen once the typed name is taken.
bool WorkshopForm::ChosenNotTyped(QComboBox* box, int index) {
    // isModified is true only after user edits made since the last setText or setModified(false).
    const bool typed = box->lineEdit()->isModified();
    if (!typed) return true;
    // Compared before CommitName, which clears the modified flag. Typing a name equal to the item
    // at index makes the box activate it, and that case is treated as a rename, not a choice.
    const bool fromTyping = box->lineEdit()->text() == box->itemText(index);
    // A refused name stops the choice. An accepted typed name still returns false when the
    // activation came from the typing itself.
    if (!CommitName(box)) return false;
    return !fromTyping;
}

bool WorkshopForm::CommitName(QComboBox* box) {
    // A window on its way out has nothing left to name.
    if (checkingName_ || !isVisible() || workshop_.WorkshopInstrumentCount == 0) return true;
    // Only what the user typed is checked, and each typed text once.
    if (!box->lineEdit()->isModified()) return true;
    // Cleared first, so the editingFinished that follows a message box or a focus change finds
    // nothing left to check.
    box->lineEdit()->setModified(false);
    const std::string text = box->lineEdit()->text().toStdString();
    const bool instrument = box == instrumentCombo_;
    const ChoiceList& list = instrument ? workshop_.instrumentList : workshop_.tuningList;
    // There is nothing to check when no entry is selected or the name is unchanged.
    if (!list.Has(list.selected) || text == list.Text(list.selected)) return true;
    checkingName_ = true;  // the message box takes the focus from the box
    const bool taken = instrument ? CheckInstrumentName(tavlo_, workshop_, text)
                                  : CheckTuningName(tavlo_, workshop_, text);
    checkingName_ = false;
    // The check passed: the form is refreshed from workshop_ and the commit succeeds.
    if (taken) {
        Show();
        return true;
    }
    // Queued until control is back in the event loop, after the focus change that ended the
    // editing. The box then takes the focus back with its text selected for correcting.
    QTimer::singleShot(0, box, [box] {
        box->setFocus();
        box->lineEdit()->selectAll();
    });
    return false;
}

bool WorkshopForm::eventFilter(QObject* watched, QEvent* event) {
    const bool nameBox =
        watched == instrumentCombo_->lineEdit() || watched == tuningCombo_->lineEdit();
    // Enter in a name box is swallowed. Moving the focus to OK ends the editing, which commits the
    // name through editingFinished.
    if (nameBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            exit_->setFocus();  // Enter ends the name, it does not press OK
            return true;
        }
    }
    if (watched == stringsText_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)) {
        // Deferred because the filter runs before the line edit handles the event. Its own focus
        // or click handling would drop a selection made now.
        QTimer::singleShot(0, stringsText_, [this] { stringsText_->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void WorkshopForm::Exit() {
    // Both names are settled before the core may close the workshop; a refused name keeps the
    // dialog open.
    if (!CommitName(instrumentCombo_) || !CommitName(tuningCombo_)) return;
    // The core decides whether the workshop may end. If it may not, Show presents whatever the
    // core changed.
    if (OnInstrumentWorkshopExit(tavlo_, workshop_)) {
        QDialog::accept();
        return;
    }
    Show();
}

void WorkshopForm::Cancel() {
    // As with OK, the core decides whether the workshop may be abandoned; otherwise the form is
    // refreshed and stays open.
    if (OnInstrumentWorkshopCancel(tavlo_, workshop_)) {
        QDialog::reject();
        return;
    }
    Show();
}

// QDialog calls reject for Escape and from its close event. Both therefore go through Cancel, and
// the dialog stays open when the core refuses.
void WorkshopForm::reject() {
    Cancel();
}

}  // namespace tavlo
