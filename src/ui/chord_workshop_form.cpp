// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_workshop_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

#include "state/tavlo.h"
#include "ui/choice_combo.h"
#include "ui/chord_name_form.h"
#include "ui/twips.h"
#include "ui/workshop_dialog.h"
#include "ui/workshop_panel.h"

namespace tavlo {

namespace {

// Window layout in twips.
constexpr double kWidth = 8760, kHeight = 6600;
// The panel pitch is 600 and the width is 570, so neighbouring panels stand 30 twips apart.
constexpr double kPanelLeft = 1080, kPanelPitch = 600, kPanelWidth = 570, kPanelHeight = 360;
constexpr double kGridTop = 3180, kGridHeight = 3255;
constexpr double kHeaderHeight = 255;
// There are eight columns: row number, chord name, then one cell per chord note. They add up to
// 6515 of the grid's 6840 twips.
constexpr std::array<double, kGridColumns> kColumnWidths = {305, 1750, 710, 750,
                                                            750, 750,  750, 750};
// The grid ends at 120 + 6840 = 6960 twips, so the buttons at 7320 stand clear of it.
constexpr double kButtonLeft = 7320, kButtonWidth = 1215, kButtonHeight = 375;

// The command buttons stand in one column right of the grid.
QPushButton* AddCommand(QWidget* parent, const char* text, const char* name, double top) {
    return AddButton(parent, text, name, TwipsRect(kButtonLeft, top, kButtonWidth, kButtonHeight));
}

// Copies one panel's caption, mark and availability from the workshop state onto its label.
void ShowPanel(PanelLabel& label, const WorkshopPanel& panel) {
    label.setText(QString::fromStdString(panel.caption));
    label.SetMarked(panel.marked);
    label.SetPickable(panel.available);
}

}  // namespace

// Every widget is built before OpenChordWorkshop fills workshop_, because Show then dereferences
// each of them.
ChordWorkshopForm::ChordWorkshopForm(Tavlo& tavlo, QWidget* parent)
    : QDialog(parent), tavlo_(tavlo) {
    SetUpWorkshopDialog(*this, "ChordWorkshopForm", TwipsSize(kWidth, kHeight));
    BuildLists();
    BuildPanels();
    BuildOptions();
    BuildGrid();
    BuildCommands();
    CentreOnScreen(*this);
    OpenChordWorkshop(tavlo_, workshop_);
    Show();
}

void ChordWorkshopForm::BuildLists() {
    AddLabel(this, "Key:", TwipsRect(120, 165, 960, 255));
    keyCombo_ = new QComboBox(this);
    keyCombo_->setObjectName("KeyCombo");
    keyCombo_->setGeometry(TwipsRect(1080, 120, 975, 345));
    AddLabel(this, "Mode:", TwipsRect(2280, 165, 720, 255));
    modeCombo_ = new QComboBox(this);
    modeCombo_->setObjectName("ModeCombo");
    modeCombo_->setGeometry(TwipsRect(3000, 120, 3300, 345));
    // Every handler follows the same pattern: the core function updates workshop_, then Show
    // redraws the form from it. activated fires only on the user's choice, so the FillCombo refill
    // inside Show does not loop back here.
    connect(keyCombo_, &QComboBox::activated, this, [this](int index) {
        OnWorkshopKeyChosen(tavlo_, workshop_, index);
        Show();
    });
    connect(modeCombo_, &QComboBox::activated, this, [this](int index) {
        OnWorkshopModeChosen(tavlo_, workshop_, index);
        Show();
    });
}

void ChordWorkshopForm::BuildPanels() {
    AddLabel(this, "Intervals:", TwipsRect(120, 660, 960, 255));
    for (int n = 0; n < kIntervalPanels; ++n) {
        auto* panel = new PanelLabel(this);
        // For example, n = 14 is column 2 of the second row: left 1080 + 1200 = 2280 and top 600 +
        // 420 = 1020.
        panel->setObjectName(QString("IntervalLabel%1").arg(n));
        // 0..11 above, 12..23 below, each row left to right.
        panel->setGeometry(TwipsRect(kPanelLeft + (n % 12) * kPanelPitch, 600 + (n / 12) * 420,
                                     kPanelWidth, kPanelHeight));
        // n is captured by value, so each panel reports its own index.
        connect(panel, &PanelLabel::clicked, this, [this, n] {
            OnIntervalPanelClicked(tavlo_, workshop_, n);
            Show();
        });
        intervals_[static_cast<std::size_t>(n)] = panel;
    }
    AddLabel(this, "Scale:", TwipsRect(120, 1560, 960, 255));
    // The scale panels form a single row at top 1500, on the same pitch as the intervals.
    for (int i = 0; i < kScalePanels; ++i) {
        auto* panel = new PanelLabel(this);
        panel->setObjectName(QString("ScaleLabel%1").arg(i));
        panel->setGeometry(
            TwipsRect(kPanelLeft + i * kPanelPitch, 1500, kPanelWidth, kPanelHeight));
        connect(panel, &PanelLabel::clicked, this, [this, i] {
            OnScalePanelClicked(tavlo_, workshop_, i);
            Show();
        });
        scale_[static_cast<std::size_t>(i)] = panel;
    }
}

void ChordWorkshopForm::BuildOptions() {
    AddLabel(this, "List:", TwipsRect(120, 2040, 600, 255));
    // The button group is exclusive, so only one of the two list options can be checked.
    auto* lists = new QButtonGroup(this);
    scaleOption_ = new QRadioButton(this);
    scaleOption_->setObjectName("ShowScaleChordsOption");
    scaleOption_->setGeometry(TwipsRect(1080, 2010, 4080, 300));
    allOption_ = new QRadioButton(this);
    allOption_->setObjectName("ShowAllChordsOption");
    allOption_->setGeometry(TwipsRect(1080, 2370, 4080, 300));
    lists->addButton(scaleOption_);
    lists->addButton(allOption_);
    // clicked fires only on a user click, not on the setChecked that Show does.
    connect(scaleOption_, &QRadioButton::clicked, this, [this] {
        OnListOptionChosen(tavlo_, workshop_, false);
        Show();
    });
    connect(allOption_, &QRadioButton::clicked, this, [this] {
        OnListOptionChosen(tavlo_, workshop_, true);
        Show();
    });

    AddLabel(this, "Show:", TwipsRect(5280, 2040, 720, 255));
    auto* shows = new QButtonGroup(this);
    const std::array<std::pair<const char*, ShowOption>, 3> options = {
        {{"Intervals", ShowOption::Intervals},
         {"Notes (scale specific)", ShowOption::ScaleNotes},
         {"Notes (enharmonic)", ShowOption::EnharmonicNotes}}};
    // These are pointers to the member fields, so the loop stores each new button in
    // intervalsOption_, notesOption_ and sharpOption_ in the order of options.
    std::array<QRadioButton**, 3> targets = {&intervalsOption_, &notesOption_, &sharpOption_};
    const std::array<const char*, 3> names = {"ShowIntervalsOption", "ShowNotesOption",
                                              "ShowSharpNotesOption"};
    for (std::size_t k = 0; k < options.size(); ++k) {
        auto* option = new QRadioButton(options[k].first, this);
        option->setObjectName(names[k]);
        // The three options stack 360 twips apart, at 2010, 2370 and 2730.
        option->setGeometry(TwipsRect(6000, 2010 + static_cast<double>(k) * 360, 2760, 300));
        shows->addButton(option);
        const ShowOption which = options[k].second;
        connect(option, &QRadioButton::clicked, this, [this, which] {
            OnShowOptionChosen(tavlo_, workshop_, which);
            Show();
        });
        *targets[k] = option;
    }
    // Intervals start checked; Show never changes these three options, only the list options.
    intervalsOption_->setChecked(true);
}

void ChordWorkshopForm::BuildGrid() {
    grid_ = new QTableWidget(this);
    grid_->setObjectName("ChordWorkshopGrid");
    grid_->setGeometry(TwipsRect(120, kGridTop, 6840, kGridHeight));
    // With no elision, text too long for its narrow column is clipped rather than shortened with
    // an ellipsis.
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setColumnCount(kGridColumns);
    // The column widths are made for a small Arial.
    QFont small("Arial");
    small.setPointSize(8);
    grid_->setFont(small);
    grid_->horizontalHeader()->setFont(small);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setFixedHeight(TwipsToPixels(kHeaderHeight));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < kGridColumns; ++c) {
        grid_->setColumnWidth(c, TwipsToPixels(kColumnWidths[static_cast<std::size_t>(c)]));
    }
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten rows fill the area below the header.
    const double rowTwips = std::round((kGridHeight - 285) / 10);
    grid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(rowTwips));
    grid_->verticalHeader()->setMinimumSectionSize(1);
    // Only the row goes to the workshop, with no redraw, so the user's selection stays as it is.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { OnGridRowChosen(workshop_, row); });
}

void ChordWorkshopForm::BuildCommands() {
    add_ = AddCommand(this, "Add", "CommandAdd", kGridTop);
    modify_ = AddCommand(this, "Modify", "CommandModify", kGridTop + 480);
    remove_ = AddCommand(this, "Remove", "CommandRemove", kGridTop + 960);
    // The sound is started on press and stopped on release, so it lasts while the button is held.
    sound_ = AddCommand(this, "Sound", "SSCommand1", kGridTop + 1560);
    // Cancel sits at 3180 + 3255 − 855 = 5580 and Select at 6060, the same 480-twip pitch as the
    // editing buttons.
    cancel_ = AddCommand(this, "Cancel", "CommandCancel", kGridTop + kGridHeight - 855);
    ok_ = AddCommand(this, "Select", "CommandOk", kGridTop + kGridHeight - kButtonHeight);
    ok_->setDefault(true);
    connect(add_, &QPushButton::clicked, this, [this] {
        OnChordWorkshopAdd(tavlo_, workshop_);
        Show();
    });
    connect(modify_, &QPushButton::clicked, this, [this] {
        OnChordWorkshopModify(tavlo_, workshop_);
        Show();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        OnChordWorkshopRemove(tavlo_, workshop_);
        Show();
    });
    connect(sound_, &QPushButton::pressed, this,
            [this] { OnChordWorkshopSound(tavlo_, workshop_, true); });
    connect(sound_, &QPushButton::released, this,
            [this] { OnChordWorkshopSound(tavlo_, workshop_, false); });
    // The core's result decides: true closes the dialog, false redraws it.
    connect(cancel_, &QPushButton::clicked, this,
            [this] { Leave(OnChordWorkshopCancel(tavlo_, workshop_)); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // A prompt is built for each click, using the state's prompts and this dialog as parent.
        QtChordNamePrompt prompt(*tavlo_.prompts, this);
        Leave(OnChordWorkshopOk(tavlo_, workshop_, prompt));
    });
}

// Redraws the whole form from workshop_: caption, OK text, editing commands, lists, panels,
// options and grid.
void ChordWorkshopForm::Show() {
    const ChordWorkshop& ws = workshop_;
    setWindowTitle(QString::fromStdString(ChordWorkshopCaption(ws)));
    ok_->setText(QString::fromStdString(OkCaption(ws)));
    for (QPushButton* button : {add_, modify_, remove_})
        button->setEnabled(EditCommandsEnabled(ws));
    FillCombo(*keyCombo_, ws.keyList);
    FillCombo(*modeCombo_, ws.modeList);
    for (int n = 0; n < kIntervalPanels; ++n) {
        ShowPanel(*intervals_[static_cast<std::size_t>(n)],
                  ws.intervalPanels[static_cast<std::size_t>(n)]);
    }
    for (int i = 0; i < kScalePanels; ++i) {
        ShowPanel(*scale_[static_cast<std::size_t>(i)],
                  ws.scalePanels[static_cast<std::size_t>(i)]);
    }
    scaleOption_->setText(QString::fromStdString(ws.scaleOptionCaption));
    allOption_->setText(QString::fromStdString(ws.allOptionCaption));
    (ws.ShowAllChords ? allOption_ : scaleOption_)->setChecked(true);
    ShowGrid();
}

void ChordWorkshopForm::ShowGrid() {
    const ChordWorkshop& ws = workshop_;
    // The blocker stops currentCellChanged while the grid is cleared, refilled and repositioned,
    // so the refill does not feed a row back into the workshop.
    QSignalBlocker block(grid_);
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(ws.rows.size()));
    QStringList headers;
    for (const std::string& header : ws.headers) headers << QString::fromStdString(header);
    grid_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const WorkshopGridRow& row = ws.rows[static_cast<std::size_t>(r)];
        // The number column counts from 1. It is only enabled, so it can be neither selected nor
        // edited.
        auto* number = new QTableWidgetItem(QString(" %1").arg(r + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(palette().color(QPalette::Button));
        grid_->setItem(r, 0, number);
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.name)));
        for (int k = 0; k < kMaxChordNotes; ++k) {
            grid_->setItem(r, k + 2,
                           new QTableWidgetItem(
                               QString::fromStdString(row.cells[static_cast<std::size_t>(k)])));
        }
    }
    // A negative currentRow leaves no current cell; otherwise the name column of that row becomes
    // current.
    if (ws.currentRow >= 0) grid_->setCurrentCell(ws.currentRow, 1);
}

// Setting closed_ before accept keeps a later reject or closeEvent from calling
// OnChordWorkshopClosed.
void ChordWorkshopForm::Leave(bool closes) {
    if (!closes) {
        Show();
        return;
    }
    closed_ = true;
    QDialog::accept();
}

// Closing without Select or Cancel tells the core once; closed_ lets whichever of reject and
// closeEvent runs first do it.
void ChordWorkshopForm::reject() {
    if (!closed_) {
        closed_ = true;
        OnChordWorkshopClosed(tavlo_, workshop_);
    }
    QDialog::reject();
}

void ChordWorkshopForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        OnChordWorkshopClosed(tavlo_, workshop_);
    }
    QDialog::closeEvent(event);
}

}  // namespace tavlo
