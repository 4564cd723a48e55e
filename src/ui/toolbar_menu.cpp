// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every entry in its place with its access key.
// Entries whose windows are not part of the program yet stay disabled.

#include <QMenuBar>

#include "state/player_options.h"
#include "state/tavlo.h"
#include "ui/toolbar.h"

namespace tavlo {

namespace {

// Adds one entry to the menu and returns it so the caller can keep it in ToolbarMenu. The object
// name lets the action be looked up by name, for example with findChild. An entry created disabled
// stays greyed until something enables it.
QAction* AddEntry(QMenu* menu, const char* caption, const char* name, bool enabled) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

}  // namespace

// Builds the five menus in their order on the bar and fills every pointer in menu_. The
// host-facing entries are connected at the end, once all actions exist. Entries created disabled
// here are left for the windows they open to enable.
void Toolbar::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    menu_.openChord = AddEntry(file, "&Open Chord", "OpenChordMenu", true);
    menu_.saveChord = AddEntry(file, "&Save Chord", "SaveChordMenu", true);
    file->addSeparator();
    menu_.openSong = AddEntry(file, "Open So&ng...", "OpenSongMenu", false);
    menu_.saveSong = AddEntry(file, "Sa&ve Song...", "SaveSongMenu", false);
    menu_.exportSong = AddEntry(file, "Expor&t Song...", "ExportSongMenu", false);
    file->addSeparator();
    menu_.copyDiagram = AddEntry(file, "Copy Diagram to &Clipboard", "CopyDiagramMenu", false);
    menu_.exportChart = AddEntry(file, "&Export Chord Chart...", "ExportChartMenu", false);
    file->addSeparator();
    menu_.exit = AddEntry(file, "E&xit", "ExitMenu", true);

    QMenu* options = menuBar()->addMenu("&Options");
    menu_.diagramLayout = AddEntry(options, "&Diagram Layout", "DiagramLayoutMenu", false);
    menu_.midiOptions = AddEntry(options, "&MIDI Options", "MidiOptionsMenu", false);
    menu_.generalOptions = AddEntry(options, "&General Options", "GeneralOptionsMenu", false);
    menu_.capoKeepsShape = AddEntry(options, "Ca&po Keeps the Shape", "CapoKeepsShapeMenu", true);
    // A checkable entry flips its own tick when chosen, so the triggered handler receives the new
    // state.
    menu_.capoKeepsShape->setCheckable(true);
    menu_.saveSettings = AddEntry(options, "&Save Settings Now", "SaveSettingsMenu", true);
    // The tick shows the option as it is now, however it was last set.
    connect(options, &QMenu::aboutToShow, this,
            [this] { menu_.capoKeepsShape->setChecked(tavlo_.player.CapoKeepsShape); });
    // Choosing the entry hands its new tick state to the core, which owns CapoKeepsShape.
    connect(menu_.capoKeepsShape, &QAction::triggered, this,
            [this](bool checked) { OnCapoKeepsShapeChosen(tavlo_, checked); });

    QMenu* tools = menuBar()->addMenu("&Tools");
    menu_.instrumentsWorkshop =
        AddEntry(tools, "&Instruments Workshop", "InstrumentsWorkshopMenu", false);
    menu_.chordsWorkshop = AddEntry(tools, "&Chords Workshop", "ChordsWorkshopMenu", false);

    QMenu* chord = menuBar()->addMenu("&Chord");
    menu_.listen = AddEntry(chord, "&Listen", "ListenMenu", false);

    QMenu* window = menuBar()->addMenu("&Window");
    menu_.chordsWindow = AddEntry(window, "&Chords", "ChordsWindowMenu", false);
    menu_.fingerboardWindow = AddEntry(window, "&Fingerboard", "FingerboardWindowMenu", false);
    menu_.keyboardWindow = AddEntry(window, "&Keyboard", "KeyboardWindowMenu", false);
    menu_.notationWindow = AddEntry(window, "&Notation", "NotationWindowMenu", false);
    menu_.voicingsWindow = AddEntry(window, "&Voicings", "VoicingsWindowMenu", false);
    menu_.songWindow = AddEntry(window, "&Song", "SongWindowMenu", false);
    window->addSeparator();
    menu_.showAll = AddEntry(window, "Show &All", "ShowAllMenu", false);

    QMenu* help = menuBar()->addMenu("&Help");
    menu_.help = AddEntry(help, "&Tavlo Help", "HelpMenu", true);
    // HelpContents is the platform's standard help key, such as F1 on Windows and Linux.
    menu_.help->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    menu_.about = AddEntry(help, "&About Tavlo", "AboutMenu", true);

    // Exit only asks the window to close, so it takes the same path as the close box and
    // closeEvent decides whether the program ends.
    connect(menu_.exit, &QAction::triggered, this, &QWidget::close);
    connect(menu_.saveSettings, &QAction::triggered, this, [this] { host_.SaveSettingsNow(); });
    connect(menu_.help, &QAction::triggered, this, [this] { host_.ShowHelp(); });
    connect(menu_.about, &QAction::triggered, this, [this] { host_.ShowAbout(); });
    // Open Chord and Save Chord share the Chord Archiver, and the flag picks its mode. A host that
    // does not override ShowChordArchiver ignores both entries.
    connect(menu_.openChord, &QAction::triggered, this, [this] { host_.ShowChordArchiver(false); });
    connect(menu_.saveChord, &QAction::triggered, this, [this] { host_.ShowChordArchiver(true); });
}

}  // namespace tavlo
