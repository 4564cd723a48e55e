// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlo, the windowed program: names the chords fingered on a fretted instrument.

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>
#include <memory>

#include "app/tavlo/command_line.h"
#include "audio/first_open_midi_out.h"
#include "audio/port_midi_in.h"
#include "state/midi_output.h"
#include "state/tavlo.h"
#include "ui/app_identity.h"
#include "ui/midi_input_pump.h"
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

// The built-in synthesizer reads its SoundFont once the windows are up, on
// another thread: beside the start it took a fifth of it on a two-core
// machine. The output opens when that is done, or at the first note, which
// waits for it.
void OpenSoundOutputWhenReady(tavlo::Tavlo& tavlo, tavlo::audio::FirstOpenMidiOut& midiOut,
                              QTimer& poll) {
    if (!tavlo.midi.MidiOpenPending) return;
    midiOut.Prepare();
    QObject::connect(&poll, &QTimer::timeout, [&tavlo, &midiOut, &poll] {
        if (tavlo.midi.MidiOpenPending && !midiOut.ReadyToOpen()) return;
        poll.stop();
        tavlo::FinishMidiOutput(tavlo);
        tavlo::PrintStartPhase("sound ready");
    });
    poll.start(10);
}

}  // namespace

int main(int argc, char* argv[]) {
    tavlo::MarkProgramStart();
    if (auto answered = tavlo::AnswerWithoutWindows({argv + 1, argv + argc}, std::cout)) {
        return *answered;
    }
    QApplication app(argc, argv);
    tavlo::SetApplicationIdentity();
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
    auto midiOut = tavlo::audio::MakeDefaultMidiOut(info.programFolder);
    tavlo.midiOut = midiOut.get();
    // The application owns the pump and outlives the port, so no message
    // from the port's thread can reach a pump that is gone.
    tavlo::audio::PortMidiIn midiIn;
    auto* midiInput = new tavlo::MidiInputPump(tavlo, &midiIn, &app);
    tavlo::TavloFrame frame(tavlo);
    tavlo::PrintStartPhase("windows built");
    if (!frame.Start(info)) return frame.ExitStatus().value_or(tavlo::kExitDataFileFailed);
    tavlo::PrintStartPhase("started");
    QTimer soundPoll;
    QTimer::singleShot(0, [&] {
        tavlo::PrintStartPhase("first events");
        OpenSoundOutputWhenReady(tavlo, *midiOut, soundPoll);
        // After the windows and the sound: a port that is slow to answer
        // holds up nothing the user sees.
        midiInput->Start();
    });
    int status = QApplication::exec();
    midiInput->Stop();
    return frame.ExitStatus().value_or(status);
}
