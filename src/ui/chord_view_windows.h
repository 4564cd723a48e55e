// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fingerboard and chord windows as the program holds them: created once,
// registered with the frame and the core's views, and reached from the main
// window's menus.

#include <QString>
#include <memory>

class QWidget;

namespace tavlo {

struct Tavlo;
class DiagramForm;
class FingerboardForm;
class QtViews;
class TavloFrame;
class Toolbar;

class ChordViewWindows {
  public:
    ChordViewWindows(Tavlo& tavlo, TavloFrame& frame, QtViews& views);
    ~ChordViewWindows();
    ChordViewWindows(const ChordViewWindows&) = delete;
    ChordViewWindows& operator=(const ChordViewWindows&) = delete;

    // Enables and connects "&Chords", "&Fingerboard", "&Diagram Layout",
    // "Copy Diagram to &Clipboard" and "&Export Chord Chart...".
    void ConnectMenu(Toolbar& toolbar);

    // The chart on the clipboard as a picture at twice the screen's density;
    // drawn from the current state also while the chord window is closed.
    void CopyDiagramToClipboard();
    // The chart as the chord window draws it, to a PNG, SVG or PDF file;
    // also while the chord window is closed.
    void ExportChordChart(QWidget* parent);
    void ShowDiagramLayout(Toolbar& toolbar);

    FingerboardForm& Fingerboard() const { return *fingerboard_; }
    DiagramForm& Diagram() const { return *diagram_; }

  private:
    Tavlo& tavlo_;
    TavloFrame& frame_;
    QtViews& views_;
    std::unique_ptr<FingerboardForm> fingerboard_;
    std::unique_ptr<DiagramForm> diagram_;
    QString exportFolder_;
};

}  // namespace tavlo
