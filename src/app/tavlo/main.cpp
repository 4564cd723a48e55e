// Tavlo, the windowed program: names the chords fingered on a fretted instrument.

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <system_error>

#include "audio/first_open_midi_out.h"
#include "state/tavlo.h"
#include "ui/artwork.h"
#include "ui/start_phases.h"
#include "ui/tavlo_frame.h"

namespace {

// The executable's last change, in the user's own short date and a time with seconds.
std::string ExecutableDate() {
    QFileInfo exe(QCoreApplication::applicationFilePath());
    if (!exe.exists()) return "unknown";
    QDateTime changed = exe.lastModified();
    QLocale locale = QLocale::system();
    return (locale.toString(changed.date(), QLocale::ShortFormat) + " " +
            locale.toString(changed.time(), "h:mm:ss"))
        .toStdString();
}

// The built-in synthesizer sounds on any computer; a MIDI port serves where it
// cannot start. Reading its SoundFont and starting the sound output take a
// good part of the start, so where the program's folder is known before Qt
// starts (Linux), that work begins at once and runs beside Qt's own start.
std::unique_ptr<tavlo::audio::FirstOpenMidiOut> PreparedMidiOut() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    auto midiOut = tavlo::audio::MakeDefaultMidiOut(exe.parent_path());
    midiOut->Prepare();
    return midiOut;
}

}  // namespace

int main(int argc, char* argv[]) {
    tavlo::MarkProgramStart();
    auto midiOut = PreparedMidiOut();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavlo");
    QApplication::setWindowIcon(tavlo::TavloIcon());
    QApplication::setFont(QFont("Arial", 8));
    // The program ends when the user agrees at the save question, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    tavlo::PrintStartPhase("qt");

    tavlo::Tavlo tavlo;
    tavlo::StartupInfo info{QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                            ExecutableDate(), tavlo::SystemEnvironment()};
    info.user.documentsFolder =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toStdString();
    if (!midiOut) midiOut = tavlo::audio::MakeDefaultMidiOut(info.programFolder);
    tavlo.midiOut = midiOut.get();
    tavlo::TavloFrame frame(tavlo);
    tavlo::PrintStartPhase("windows built");
    if (!frame.Start(info)) return frame.ExitStatus().value_or(tavlo::kExitDataFileFailed);
    // With sound switched off the prepared output would hold the sound device for nothing.
    midiOut->Unprepare();
    tavlo::PrintStartPhase("started");
    QTimer::singleShot(0, [] { tavlo::PrintStartPhase("first events"); });
    int status = QApplication::exec();
    return frame.ExitStatus().value_or(status);
}
