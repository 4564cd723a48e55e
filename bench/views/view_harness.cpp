// SPDX-License-Identifier: GPL-3.0-or-later
// Times the windowed program and takes pictures of its view windows.
//
//   tavlo_view_harness press [presses]     a fingerboard press until every open
//                                          view has been redrawn
//   tavlo_view_harness startup [runs]      start to main window, beside a bare
//                                          Qt window with a menu and three lists
//   tavlo_view_harness shot OUT.png INSTRUMENT FRETS [sharps|flats] [left-handed]
//                      [song=FILE.cho] [capo-auto]
//                                          the whole screen with every view open
//                                          (and the Song window with FILE)
//
// Every mode starts Tavlo on a temporary copy of the delivered data files
// (from this program's folder) whose workspace opens all four view windows.
// Run it on a real display or under Xvfb (xvfb-run -a -s "-screen 0 1280x1024x24").

#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/first_open_midi_out.h"
#include "state/fingering_ops.h"
#include "state/general_options.h"
#include "state/midi_output.h"
#include "state/player_options.h"
#include "state/song_window.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"
#include "state/workspace_file.h"
#include "ui/song_form.h"
#include "ui/tavlo_frame.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Time this thread spent on the processor: on a busy machine it leaves out
// the waits for a turn, which wall time includes.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

fs::path ExeFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A program folder with the delivered files and a workspace that opens all four views.
void PrepareFolder(const fs::path& folder) {
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat", "Tavlo.opt", "Tavlo.Hlp"}) {
        fs::copy_file(ExeFolder() / name, folder / name, fs::copy_options::overwrite_existing);
    }
    tavlo::Tavlo workspace;
    workspace.app.AppPath = folder;
    if (!tavlo::WorkspaceFile(workspace, 1)) return;
    tavlo::WindowState& w = workspace.windows;
    w.FingerboardWindowOpen = w.DiagramWindowOpen = w.KeyboardWindowOpen = w.NotationWindowOpen =
        true;
    tavlo::WorkspaceFile(workspace, 0);
}

std::vector<QWidget*> OpenWindows() {
    std::vector<QWidget*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) open.push_back(widget);
    }
    return open;
}

// Until every window on screen can be seen and has painted once.
void WaitUntilShown() {
    for (int round = 0; round < 400; ++round) {
        bool exposed = true;
        for (QWidget* widget : OpenWindows()) {
            QWindow* handle = widget->windowHandle();
            exposed = exposed && handle != nullptr && handle->isExposed();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (exposed) break;
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
}

// The program as it starts for a user, synthesizer included. Where no sound
// device exists, give it a PulseAudio null sink (see the README), or the
// message that no MIDI output could be opened waits once the windows are up.
struct Running {
    std::optional<QTemporaryDir> dir;
    tavlo::Tavlo tavlo;
    std::unique_ptr<tavlo::audio::FirstOpenMidiOut> midiOut;
    std::unique_ptr<tavlo::TavloFrame> frame;

    // A folder given has been prepared already; by default the program runs
    // in a fresh one.
    bool Start(fs::path folder = {}) {
        if (folder.empty()) {
            folder = dir.emplace().path().toStdString();
            PrepareFolder(folder);
        }
        midiOut = tavlo::audio::MakeDefaultMidiOut(ExeFolder());
        tavlo.midiOut = midiOut.get();
        frame = std::make_unique<tavlo::TavloFrame>(tavlo);
        return frame->Start({folder.string(), "now"});
    }

    // As the program does once its windows are up: the synthesizer reads its
    // SoundFont and the output opens.
    void OpenSound() {
        midiOut->Prepare();
        while (!midiOut->ReadyToOpen()) QThread::msleep(1);
        tavlo::FinishMidiOutput(tavlo);
    }
};

void ApplyQtDefaults() {
    QApplication::setFont(QFont("Arial", 8));
    QApplication::setQuitOnLastWindowClosed(false);
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

int Press(int argc, char** argv, int presses) {
    QApplication app(argc, argv);
    ApplyQtDefaults();
    Running run;
    if (!run.Start()) return 1;
    WaitUntilShown();
    run.OpenSound();
    std::printf("open windows:");
    for (QWidget* widget : OpenWindows()) std::printf(" %s", qPrintable(widget->objectName()));
    std::printf("\n");
    // Chord shapes pressed string by string, as a player would.
    const std::vector<std::pair<int, int>> walk = {{1, 3}, {2, 2}, {4, 1}, {3, 0}, {5, 0},
                                                   {0, 3}, {1, 2}, {2, 0}, {4, 3}, {5, 3}};
    std::vector<double> wall, cpu, core;
    for (int i = 0; i < presses; ++i) {
        auto [s, f] = walk[static_cast<std::size_t>(i) % walk.size()];
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        tavlo::FingerString(run.tavlo, s, f, tavlo::MouseButton::Left);
        core.push_back(ThreadCpuMs() - cpuStart);
        for (QWidget* widget : OpenWindows()) widget->repaint();
        cpu.push_back(ThreadCpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        QCoreApplication::processEvents();
    }
    auto report = [presses](const char* what, const std::vector<double>& ms) {
        std::printf("%-38s %d presses: median %6.2f ms, 95%% %6.2f ms, max %6.2f ms\n", what,
                    presses, Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 1.0));
    };
    report("press to all views redrawn, wall", wall);
    report("the same, processor time", cpu);
    report("of which the core (scan), processor", core);
    return 0;
}

// The child of the start-up timing: prints the moment its windows showed.
// Tavlo runs in the folder its parent prepared before the clock started, and
// the bare window builds nothing of Tavlo's: each side times only its own start.
int StartupChild(int argc, char** argv, const std::string& mode, const fs::path& folder) {
    QApplication app(argc, argv);
    ApplyQtDefaults();
    std::unique_ptr<Running> run;
    std::unique_ptr<QMainWindow> bare;
    if (mode == "tavlo") {
        run = std::make_unique<Running>();
        if (!run->Start(folder)) return 1;
    } else {
        bare = std::make_unique<QMainWindow>();
        for (const char* title : {"&File", "&Options", "&Tools", "&Window", "&Help"}) {
            QMenu* menu = bare->menuBar()->addMenu(title);
            menu->addAction("&Entry");
            menu->addSeparator();
            menu->addAction("&Other entry");
        }
        auto* panel = new QWidget(bare.get());
        for (int i = 0; i < 3; ++i) {
            auto* combo = new QComboBox(panel);
            combo->addItems({"Guitar", "Ukulele", "Mandolin"});
            combo->move(10 + 150 * i, 10);
        }
        bare->setCentralWidget(panel);
        bare->show();
    }
    WaitUntilShown();
    std::printf("%lld\n", NowNs());
    return 0;
}

double RunChild(const std::string& mode) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    if (mode == "tavlo") PrepareFolder(folder);
    const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' child " +
                                mode + " '" + folder.string() + "'";
    const long long start = NowNs();
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return -1;
    long long shown = 0;
    if (std::fscanf(child, "%lld", &shown) != 1) shown = 0;
    pclose(child);
    return shown == 0 ? -1 : static_cast<double>(shown - start) / 1e6;
}

int Startup(int runs) {
    std::vector<double> tavloMs, bareMs;
    // Side by side: the two alternate, so both meet the same machine load.
    for (int i = 0; i < runs; ++i) {
        bareMs.push_back(RunChild("bare"));
        tavloMs.push_back(RunChild("tavlo"));
    }
    if (std::count(tavloMs.begin(), tavloMs.end(), -1.0) +
            std::count(bareMs.begin(), bareMs.end(), -1.0) >
        0) {
        std::fprintf(stderr, "a start failed\n");
        return 1;
    }
    const double tavloMedian = Percentile(tavloMs, 0.5);
    const double bareMedian = Percentile(bareMs, 0.5);
    std::printf(
        "start to main window, median of %d runs: Tavlo with its views %.1f ms, bare Qt "
        "window %.1f ms, ratio %.2f\n",
        runs, tavloMedian, bareMedian, tavloMedian / bareMedian);
    return 0;
}

int Shot(int argc, char** argv, const std::string& out, const std::string& instrument,
         const std::string& frets, const std::vector<std::string>& choices) {
    QApplication app(argc, argv);
    ApplyQtDefaults();
    Running run;
    if (!run.Start()) return 1;
    tavlo::Tavlo& t = run.tavlo;
    for (int i = 0; i < t.instruments.InstrumentCount; ++i) {
        if (t.instruments.Instruments[static_cast<std::size_t>(i)].Name == instrument) {
            tavlo::OnInstrumentChosen(t, i);
            run.frame->MainWindow()->ShowInstrumentList();
        }
    }
    for (const std::string& choice : choices) {
        if (choice == "sharps" || choice == "flats") {
            tavlo::OnNotesPresentationChosen(t, choice == "sharps");
        }
        if (choice == "left-handed") tavlo::OnLeftHandedChosen(t, true);
        // A song in the Song window, its first chord clicked.
        tavlo::SongForm& song = *run.frame->Song();
        if (choice.starts_with("song=") && tavlo::OnSongOpened(t, song.State(), choice.substr(5))) {
            tavlo::OnSongChordClicked(t, song.State(), 0);
            song.UpdateSong();
            song.show();
        }
        if (choice == "capo-auto") {
            tavlo::OnSongCapoSuggested(t, song.State());
            song.UpdateSong();
        }
    }
    for (std::size_t s = 0; s < frets.size(); ++s) {
        if (frets[s] != 'x') {
            tavlo::FingerString(t, static_cast<int>(s), frets[s] - '0', tavlo::MouseButton::Left);
        }
    }
    WaitUntilShown();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const bool saved = screen.save(QString::fromStdString(out));
    for (QWidget* widget : OpenWindows()) {
        QString name = QString::fromStdString(out);
        name.replace(".png", "-" + widget->objectName() + ".png");
        widget->grab().save(name);
    }
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "press") return Press(argc, argv, argc > 2 ? std::atoi(argv[2]) : 500);
    if (mode == "startup") return Startup(argc > 2 ? std::atoi(argv[2]) : 15);
    if (mode == "child" && argc > 3) return StartupChild(argc, argv, argv[2], argv[3]);
    if (mode == "shot" && argc > 4) {
        return Shot(argc, argv, argv[2], argv[3], argv[4],
                    std::vector<std::string>(argv + std::min(argc, 5), argv + argc));
    }
    std::fprintf(stderr,
                 "usage: %s press [presses] | startup [runs] | shot OUT.png INSTRUMENT FRETS "
                 "[sharps|flats] [left-handed] [song=FILE.cho] [capo-auto]\n",
                 argv[0]);
    return 2;
}
