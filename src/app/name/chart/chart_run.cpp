// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/chart/chart_run.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "analysis/voicing_finder.h"
#include "app/name/run.h"
#include "state/current_neck.h"
#include "state/diagram_window.h"
#include "state/player_options.h"
#include "state/song_files.h"
#include "state/song_state.h"
#include "state/song_window.h"
#include "state/tavlo.h"
#include "ui/chart_export.h"
#include "ui/song_export.h"

namespace tavlo::name {

namespace {

// What one positional argument became: the chart, the frets named, and an error which, when set,
// leaves the other two unused.
struct DrawnChord {
    ChartInput chart;
    std::string frets;
    std::string error;
};

// A name is told from frets by its first character alone: "G7" is a name, "320003" and "x32010"
// are not, so a name in lowercase is read as frets.
bool IsChordName(const std::string& given) {
    return !given.empty() && given[0] >= 'A' && given[0] <= 'G';
}

// The finder's first grip of the named chord, as frets tavlo-name reads. The
// chart spells the root as typed: "Bb" is Bb D F, not A# C## E#.
std::string FirstGrip(Tavlo& tavlo, const std::string& name, std::string& frets) {
    const VoicingChordReading reading = ReadVoicingChord(name, tavlo.chords);
    if (!reading.error.empty()) return "\"" + name + "\": " + reading.error;
    if (reading.noChord) return "\"" + name + "\": no chord to draw";
    // The typed root and its spelling go into the shared state before the finder runs and before
    // the frets are named; Draw clears typedRoot again after naming.
    tavlo.scan.typedRoot = reading.chord.root;
    tavlo.scan.typedRootName = reading.rootText;
    const std::vector<Voicing> grips = FindVoicings(CurrentVoicingNeck(tavlo), reading.chord);
    if (grips.empty()) {
        return "\"" + name + "\": no grip within " + std::to_string(kDefaultVoicingSpan) +
               " frets on " + tavlo.instruments.Current().Name;
    }
    // Only the front of the finder's list is drawn; frets is overwritten only here, and the empty
    // return means no error.
    frets = VoicingFretsText(grips.front());
    return {};
}

// A name is turned into frets first and those frets are then named by the namer, so every chart is
// read back from the namer's state after naming; a handedness given on the command line overrides
// what the player options set.
DrawnChord Draw(Namer& namer, const std::string& given, std::optional<bool> leftHanded) {
    DrawnChord drawn;
    drawn.frets = given;
    if (IsChordName(given)) {
        drawn.error = FirstGrip(namer.State(), given, drawn.frets);
        if (!drawn.error.empty()) return drawn;
    }
    const Naming naming = namer.Name(drawn.frets);
    // Cleared right after naming, whether it failed or not, so a typed root never carries over to
    // the next argument.
    namer.State().scan.typedRoot = -1;
    if (!naming.error.empty()) {
        drawn.error = "\"" + given + "\": " + naming.error;
        return drawn;
    }
    drawn.chart = PrintedChartFromState(namer.State());
    if (leftHanded) drawn.chart.leftHanded = *leftHanded;
    // A name given is the chart's title; frets that no chord fits show themselves.
    if (IsChordName(given)) {
        drawn.chart.title = given;
    } else if (naming.result.selected < 0) {
        drawn.chart.title = given;
    }
    return drawn;
}

// Fonts need a GUI application, but nothing here is shown: Qt's offscreen
// platform serves always, so charts draw the same with a display or without
// one, whatever QT_QPA_PLATFORM names (a platform whose display is missing
// would abort the program). The arguments outlive it. Qt's
// own remarks (a missing runtime folder, ...) stay off standard error, which
// belongs to tavlo-name's errors.
void KeepCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "tavlo-name: " << message.toStdString() << '\n';
    }
}

// Owns the argument strings and the argv array the QGuiApplication is given; they are declared
// before application_, so they are built before it and destroyed after it.
class PaintingApplication {
  public:
    explicit PaintingApplication(const char* argv0) : name_(argv0 ? argv0 : "tavlo-name") {
        // The command line's platform wins over QT_QPA_PLATFORM.
        argv_ = {name_.data(), platformOption_.data(), platform_.data()};
        // argc counts the three arguments; the null pushed after them ends the array without being
        // counted.
        argc_ = static_cast<int>(argv_.size());
        argv_.push_back(nullptr);
        // Installed before the application is built, so its start-up messages pass through the
        // handler too.
        qInstallMessageHandler(KeepCriticalMessages);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    }

  private:
    std::string name_;
    std::string platformOption_ = "-platform";
    std::string platform_ = "offscreen";
    int argc_ = 0;
    std::vector<char*> argv_;
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace

// Every argument is drawn before anything is written: the first failure returns exit status 2 with
// no file written and no line printed.
int RunChart(Namer& namer, const NamerOptions& options, const char* argv0, std::ostream& out,
             std::ostream& err) {
    Tavlo& tavlo = namer.State();
    // "Left-handed" as the program keeps it in Tavlo.opt.
    ReadPlayerOptions(tavlo);
    ChartSheet sheet;
    std::vector<std::string> lines;
    for (const std::string& given : options.files) {
        DrawnChord drawn = Draw(namer, given, options.leftHanded);
        if (!drawn.error.empty()) {
            err << "tavlo-name: " << drawn.error << '\n';
            return kExitBadInput;
        }
        // What the name became, or what the frets are named.
        lines.push_back(given + " = " + (IsChordName(given) ? drawn.frets : drawn.chart.title));
        sheet.charts.push_back(std::move(drawn.chart));
    }
    // Built only after all naming, because writing the sheet needs fonts; it lives until the
    // function returns.
    const PaintingApplication application(argv0);
    const std::string problem =
        WriteChartSheet(QString::fromStdString(options.chart->string()), sheet,
                        options.scale.value_or(kDefaultChartPngScale));
    if (!problem.empty()) {
        err << "tavlo-name: " << problem << '\n';
        return kExitBadInput;
    }
    // The lines are printed only after the file is written, so a failed write prints none of them.
    for (const std::string& line : lines) out << line << '\n';
    return kExitOk;
}

int RunSongPdf(Namer& namer, const NamerOptions& options, const char* argv0, std::ostream& out,
               std::ostream& err) {
    Tavlo& tavlo = namer.State();
    ReadPlayerOptions(tavlo);
    // Only the first positional file is read; a note from reading goes to standard error but does
    // not stop the export.
    const std::string& file = options.files.front();
    const SongReading reading = ReadSongFile(file);
    if (!reading.error.empty()) {
        err << "tavlo-name: " << file << ": " << reading.error << '\n';
        return kExitBadInput;
    }
    if (!reading.note.empty()) err << "tavlo-name: " << file << ": " << reading.note << '\n';
    SongState song;
    song.loaded = true;
    song.path = file;
    song.original = reading.song;
    song.settings.transpose = options.transpose.value_or(0);
    // A capo given is fixed only when automatic choice is off; with auto, suggestCapo is set
    // instead and the capo setting keeps its default.
    if (options.capoGiven && !options.capoAuto) song.settings.capo = options.capo;
    song.settings.suggestCapo = options.capoAuto;
    // The song is refreshed from these settings before the painting application exists and before
    // the PDF is written.
    RefreshSong(tavlo, song);
    const PaintingApplication application(argv0);
    const std::string problem =
        ExportSongPdf(tavlo, song, QString::fromStdString(options.pdf->string()));
    if (!problem.empty()) {
        err << "tavlo-name: " << problem << '\n';
        return kExitBadInput;
    }
    // On success only the output path is printed.
    out << options.pdf->string() << '\n';
    return kExitOk;
}

const char* ChartUsageText() {
    // The raw literal begins and ends with a newline.
    return R"(
Chord charts (tavlo-name --chart FILE CHORD...):
  --chart FILE       draw a chord chart of each CHORD into FILE, as the chord
                     window draws it (the workspace's Diagram Layout), but
                     from the grip's lowest fret with its number beside the
                     first row, and the nut only at the nut: a .png
                     or .svg picture with the charts in rows, or a .pdf with
                     as many A4 pages as they need; one CHORD gives a picture
                     of one chart. A CHORD is frets ("320003") or a chord
                     name beginning with A to G ("G7", "F#m7b5", "D/F#"),
                     drawn as the first grip --voicings lists. The names
                     stay text in SVG and PDF. Prints "NAME = FRETS" or
                     "FRETS = NAME" per chart; exit status 2, and no file
                     written, when a chord cannot be drawn or FILE cannot
                     be written
  --left-handed      with --chart: the charts mirrored, lowest string right
                     (the default when Tavlo.opt says LeftHanded=1)
  --right-handed     with --chart: not mirrored, whatever Tavlo.opt says
  --scale N          with --chart and a .png: N times the screen size, 1 to 8
                     (default 2)
  --pdf OUT.pdf      with --song and one FILE: write the song as a songbook
                     page (title, key and capo, the chart strip, the lyrics
                     with their chords) instead of listing its chords
)";
}

}  // namespace tavlo::name
