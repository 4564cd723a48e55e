// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_archiver_form.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeView>
#include <filesystem>

#include "files/chord_file_name.h"
#include "files/chord_preview.h"
#include "state/chord_archiver.h"
#include "state/chord_file.h"
#include "state/tavlo.h"
#include "ui/artwork.h"
#include "ui/chord_preview_widget.h"
#include "ui/twips.h"

namespace tavlo {

namespace {

// The description box accepts at most this many characters.
constexpr int kDescriptionLength = 85;
// File names are shown in grey while saving, when they serve only as a reference.
const QColor kGreyFileNames(128, 128, 128);

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The label's geometry is given in twips, as every control's is, and each label is 255 tall.
QLabel* AddLabel(QWidget* parent, const char* name, const char* text, double left, double top,
                 double width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(left, top, width, 255));
    return label;
}

// "*.*" means every file, also one whose name has no dot.
QStringList NameFilters(const std::string& pattern) {
    return {pattern == "*.*" ? QString("*") : Q(pattern)};
}

bool IsFolder(const QString& path) {
    // The error_code overload reports an unreadable or missing path as false instead of throwing.
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::is_directory(path.toStdString(), ec);
}

}  // namespace

ChordArchiverForm::ChordArchiverForm(Tavlo& tavlo, QWidget* parent)
    : QDialog(parent), tavlo_(tavlo), saveMode_(tavlo.chordFile.ArchiverSaveMode) {
    setObjectName("ChordArchiverForm");
    setWindowTitle("Chord Archiver");
    setWindowIcon(TavloIcon());
    setFixedSize(TwipsSize(7500, 4860));
    BuildControls();
    ConnectHandlers();

    okCommand_->setText(saveMode_ ? "Save" : "Open");
    // When opening, OK stays disabled until a chord file previews without error.
    okCommand_->setEnabled(saveMode_);
    descriptionText_->setEnabled(saveMode_);
    fileComboLabel_->setText("Show file types:");
    QPalette names = fileList_->palette();
    names.setColor(QPalette::Text, saveMode_ ? kGreyFileNames : QColor(Qt::black));
    fileList_->setPalette(names);

    // FillDrives must run before SetFolder, which matches the folder against the drive combo's
    // entries. FillFileTypes replaces the file name box's text, and saving then overwrites it with
    // the suggested name.
    FillFileTypes();
    FillDrives();
    SetFolder(StartFolder());
    if (saveMode_) {
        // PathOf("") gives the chosen folder with no file name, and DetermineChordFileName
        // suggests a name within it.
        fileText_->setText(Q(DetermineChordFileName(tavlo_, PathOf("").toStdString())));
    }
    if (QScreen* screen = this->screen()) {
        // The fixed-size dialog is centred on the available part of its screen.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void ChordArchiverForm::BuildControls() {
    AddLabel(this, "FileLabel", "File Name:", 120, 120, 2655);
    // This initial text is replaced when FillFileTypes chooses the first file type.
    fileText_ = new QLineEdit("*.cff", this);
    fileText_->setObjectName("FileText");
    fileText_->setGeometry(TwipsRect(120, 375, 2655, 315));
    fileList_ = new QListView(this);
    fileList_->setObjectName("File");
    fileList_->setGeometry(TwipsRect(120, 750, 2655, 2370));
    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Files not matching the filter are hidden instead of shown greyed out.
    files_->setNameFilterDisables(false);
    fileList_->setModel(files_);
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    fileComboLabel_ = AddLabel(this, "FileComboLabel", "Save File As:", 120, 3240, 2655);
    fileCombo_ = new QComboBox(this);
    fileCombo_->setObjectName("FileCombo");
    fileCombo_->setGeometry(TwipsRect(120, 3495, 2655, 315));

    AddLabel(this, "DirectoryLabel", "Directories:", 2940, 120, 2655);
    directory_ = new QTreeView(this);
    directory_->setObjectName("Directory");
    directory_->setGeometry(TwipsRect(2940, 375, 2655, 2745));
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    directory_->setModel(folders_);
    directory_->setHeaderHidden(true);
    // Only the name column is kept, hiding the model's size, type and date columns.
    for (int column = 1; column < folders_->columnCount(); ++column) directory_->hideColumn(column);
    directory_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    AddLabel(this, "DriveLabel", "Drives:", 2940, 3240, 2655);
    driveCombo_ = new QComboBox(this);
    driveCombo_->setObjectName("Drive");
    driveCombo_->setGeometry(TwipsRect(2940, 3495, 2655, 315));

    AddLabel(this, "Label1", "Preview:", 5760, 120, 1560);
    auto* previewFrame = new QGroupBox(this);
    previewFrame->setObjectName("DiagramPictureBoxFrame");
    previewFrame->setGeometry(TwipsRect(5760, 330, 1560, 1890));
    preview_ = new ChordPreviewWidget(previewFrame);
    preview_->move(TwipsPoint(150, 150));

    okCommand_ = new QPushButton("Save", this);
    okCommand_->setObjectName("OKCommand");
    okCommand_->setGeometry(TwipsRect(5760, 2400, 1560, 375));
    // Being the default button, OK is pressed by Enter.
    okCommand_->setDefault(true);
    cancelCommand_ = new QPushButton("Cancel", this);
    cancelCommand_->setObjectName("CancelCommand");
    cancelCommand_->setGeometry(TwipsRect(5760, 2880, 1560, 375));

    descriptionFrame_ = new QGroupBox("Chord Description:", this);
    descriptionFrame_->setObjectName("ChordDescriptionFrame");
    descriptionFrame_->setGeometry(TwipsRect(120, 3960, 7200, 735));
    descriptionText_ = new QLineEdit(descriptionFrame_);
    descriptionText_->setObjectName("ChordDescriptionText");
    descriptionText_->setMaxLength(kDescriptionLength);
    descriptionText_->setGeometry(TwipsRect(120, 300, 6960, 315));
}

void ChordArchiverForm::ConnectHandlers() {
    connect(fileList_, &QListView::clicked, this,
            [this](const QModelIndex& index) { OnFileIndex(index, false); });
    connect(fileList_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { OnFileIndex(index, true); });
    connect(directory_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // SetFolder blocks the selection model's signals when it sets the current index
                // itself, so it does not re-enter here.
                if (current.isValid()) SetFolder(folders_->filePath(current));
            });
    // The folders load in the background: the folder on show is brought into
    // view again as they arrive.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
        directory_->scrollTo(directory_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // activated fires only on a user's choice, not on programmatic changes, so refilling or
    // restoring the combo does not reach these slots.
    connect(fileCombo_, &QComboBox::activated, this, &ChordArchiverForm::ChooseFileType);
    connect(driveCombo_, &QComboBox::activated, this, &ChordArchiverForm::ChooseDrive);
    connect(okCommand_, &QPushButton::clicked, this, &ChordArchiverForm::OnOk);
    connect(cancelCommand_, &QPushButton::clicked, this, &QDialog::reject);
}

void ChordArchiverForm::FillFileTypes() {
    QSignalBlocker blocker(fileCombo_);
    for (const std::string& name : tavlo_.app.ChordFileTypeNames) fileCombo_->addItem(Q(name));
    fileCombo_->setCurrentIndex(0);
    // The filter is applied directly because the blocker suppressed the combo's own signal.
    ChooseFileType(0);
}

void ChordArchiverForm::ChooseFileType(int index) {
    const auto& patterns = tavlo_.app.ChordFileTypePatterns;
    // An index of −1 from an empty combo, or one past the patterns, is ignored.
    if (index < 0 || index >= static_cast<int>(patterns.size())) return;
    const std::string& pattern = patterns[static_cast<std::size_t>(index)];
    files_->setNameFilters(NameFilters(pattern));
    // The file name box shows the chosen pattern, such as "*.cff".
    fileText_->setText(Q(pattern));
}

void ChordArchiverForm::FillDrives() {
    QSignalBlocker blocker(driveCombo_);
    for (const QFileInfo& drive : QDir::drives()) driveCombo_->addItem(drive.absoluteFilePath());
}

// The drive's root: a drive that cannot be read is asked about again.
void ChordArchiverForm::ChooseDrive(int index) {
    const QString drive = driveCombo_->itemText(index);
    // The same drive is checked again on each retry. Declining puts the combo back on the drive
    // already shown, with its signal blocked.
    while (!QDir(drive).isReadable()) {
        if (!AskTryAgain(tavlo_, drive.toStdString() + ": the drive is not ready")) {
            QSignalBlocker blocker(driveCombo_);
            driveCombo_->setCurrentText(drive_);
            return;
        }
    }
    SetFolder(drive);
}

// The folder the archiver showed last in this run; a folder that is gone is
// asked about again, else the program's folder serves.
QString ChordArchiverForm::StartFolder() {
    QString folder = Q(tavlo_.app.ArchiverPath.string());
    // Each retry checks the same path again. Declining falls back to the program's folder, then to
    // the home folder.
    while (!IsFolder(folder)) {
        if (!AskTryAgain(tavlo_, folder.toStdString() + ": the folder cannot be found")) {
            folder = Q(tavlo_.app.AppPath.string());
            if (!IsFolder(folder)) folder = QDir::homePath();
            break;
        }
    }
    return folder;
}

void ChordArchiverForm::SetFolder(const QString& path) {
    const QString folder = QDir::cleanPath(path);
    // cleanPath makes "a/b/" and "a/b" equal. The same folder reloads nothing and leaves the
    // preview as it is.
    if (folder == folder_) return;
    folder_ = folder;
    // The folder is stored back, so the next archiver in this run starts here.
    tavlo_.app.ArchiverPath = folder_.toStdString();

    QString drive;
    for (int d = 0; d < driveCombo_->count(); ++d) {
        const QString root = driveCombo_->itemText(d);
        // The longest matching root wins, so a folder under a nested root takes the nearer root
        // over a shorter one such as "/".
        if (folder_.startsWith(root) && root.size() > drive.size()) drive = root;
    }
    // The tree is re-rooted only when the drive changes. A folder matching no root keeps the drive
    // shown before.
    if (drive != drive_ && !drive.isEmpty()) {
        drive_ = drive;
        QSignalBlocker blocker(driveCombo_);
        driveCombo_->setCurrentText(drive_);
        folders_->setRootPath(drive_);
        directory_->setRootIndex(folders_->index(drive_));
    }
    const QModelIndex here = folders_->index(folder_);
    {
        QSignalBlocker blocker(directory_->selectionModel());
        directory_->setCurrentIndex(here);
    }
    // Every ancestor is expanded, so the current folder is visible in the tree.
    for (QModelIndex above = here; above.isValid(); above = above.parent())
        directory_->expand(above);
    directory_->scrollTo(here, QAbstractItemView::PositionAtCenter);
    files_->setRootPath(folder_);
    fileList_->setRootIndex(files_->index(folder_));
    // An empty path clears the preview, and also the description unless saving.
    PreviewStoredDiagram(QString());
}

QString ChordArchiverForm::PathOf(const QString& name) const {
    return Q(ChordFilePath(folder_.toStdString(), name.toStdString()));
}

void ChordArchiverForm::ClickFile(const QString& name) {
    fileText_->setText(name);
    PreviewStoredDiagram(PathOf(name));
}

void ChordArchiverForm::DoubleClickFile(const QString& name) {
    ClickFile(name);
    // A double click selects the file, then acts as OK.
    OnOk();
}

void ChordArchiverForm::OnFileIndex(const QModelIndex& index, bool doubleClick) {
    if (!index.isValid()) return;
    const QString name = files_->fileName(index);
    if (doubleClick) {
        DoubleClickFile(name);
    } else {
        ClickFile(name);
    }
}

void ChordArchiverForm::PreviewStoredDiagram(const QString& filePath) {
    const QColor color =
        saveMode_ ? palette().color(QPalette::Disabled, QPalette::WindowText) : QColor(Qt::black);
    preview_->SetChart(std::nullopt, color);
    // While saving, a change of folder keeps the description being typed.
    if (!saveMode_ || !filePath.isEmpty()) descriptionText_->clear();
    if (filePath.isEmpty()) return;
    // Save stays available while saving: only an open needs a chord file.
    if (!saveMode_) okCommand_->setEnabled(false);
    // A file that cannot be read shows the invalid preview. When opening, OK then stays disabled.
    if (!ChordFile(tavlo_, 0, filePath.toStdString())) {
        preview_->SetChart(InvalidChordPreview(), color);
        return;
    }
    okCommand_->setEnabled(true);
    // ChordFile leaves the loaded record in tavlo_.chordFile, and the preview and description are
    // read from there.
    const ChordFileRecord& record = tavlo_.chordFile.record;
    descriptionText_->setText(Q(record.Description));
    preview_->SetChart(LayoutChordPreview(record), color);
    tavlo_.views->SetBusyPointer(false);
}

void ChordArchiverForm::OnOk() {
    // This catches a double click on an unreadable file while opening, since OK is then disabled.
    if (!okCommand_->isEnabled()) return;
    const std::string folder = folder_.toStdString();
    const std::string name = fileText_->text().toStdString();
    const bool done =
        saveMode_ ? ArchiverSaveChord(tavlo_, folder, name, descriptionText_->text().toStdString())
                  : ArchiverOpenChord(tavlo_, folder, name);
    // On failure the dialog stays open for another choice.
    if (done) accept();
}

}  // namespace tavlo
