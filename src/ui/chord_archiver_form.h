// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Chord Archiver: saves the chord on show to a chord file, or opens a
// chord file, with a folder tree, a file list and a preview of the stored
// chord. Created for each use and shown modally.

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace tavlo {

struct Tavlo;
class ChordPreviewWidget;

class ChordArchiverForm : public QDialog {
    Q_OBJECT
  public:
    // The mode is the state's ArchiverSaveMode, set by the caller.
    explicit ChordArchiverForm(Tavlo& tavlo, QWidget* parent = nullptr);

    // Clears the preview and, for a path, reads the file and draws it.
    void PreviewStoredDiagram(const QString& filePath);

    // The folder on show; changing it clears the preview.
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

    // A click and a double click on a file of the list.
    void ClickFile(const QString& name);
    void DoubleClickFile(const QString& name);

    QLineEdit* FileText() const { return fileText_; }
    QLineEdit* ChordDescriptionText() const { return descriptionText_; }
    QPushButton* OkCommand() const { return okCommand_; }
    QComboBox* FileCombo() const { return fileCombo_; }
    QComboBox* DriveCombo() const { return driveCombo_; }
    QListView* FileList() const { return fileList_; }
    QTreeView* DirectoryTree() const { return directory_; }
    ChordPreviewWidget* Preview() const { return preview_; }

  private:
    void BuildControls();
    void ConnectHandlers();
    void FillFileTypes();
    void FillDrives();
    void ChooseFileType(int index);
    void ChooseDrive(int index);
    void OnFileIndex(const QModelIndex& index, bool doubleClick);
    void OnOk();
    QString StartFolder();
    QString PathOf(const QString& name) const;

    Tavlo& tavlo_;
    bool saveMode_;
    QString folder_;
    QString drive_;
    QFileSystemModel* folders_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    QLineEdit* fileText_ = nullptr;
    QListView* fileList_ = nullptr;
    QLabel* fileComboLabel_ = nullptr;
    QComboBox* fileCombo_ = nullptr;
    QTreeView* directory_ = nullptr;
    QComboBox* driveCombo_ = nullptr;
    ChordPreviewWidget* preview_ = nullptr;
    QGroupBox* descriptionFrame_ = nullptr;
    QLineEdit* descriptionText_ = nullptr;
    QPushButton* okCommand_ = nullptr;
    QPushButton* cancelCommand_ = nullptr;
};

}  // namespace tavlo
