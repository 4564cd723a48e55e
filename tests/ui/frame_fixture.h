// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowed program started on a temporary program folder with the
// delivered data, answering its questions from a script.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/tavlo.h"
#include "support/app_dir.h"
#include "ui/tavlo_frame.h"

namespace tavlo::test {

struct FrameFixture {
    TavloFixture f;
    std::unique_ptr<TavloFrame> frame;

    explicit FrameFixture(bool withLog = true) {
        for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"})
            f.dir.CopyDelivered(name);
        if (withLog) f.dir.Write("Tavlo.Log", "");
        frame = std::make_unique<TavloFrame>(f.tavlo, &f.prompts);
    }
    bool Start() { return frame->Start({f.dir.path(), "now"}); }
    Toolbar& Main() { return *frame->MainWindow(); }

    // Log lines that start with the given text.
    std::vector<std::string> LogLinesStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& line : f.LogLines()) {
            if (line.rfind(start, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

// Runs `act` on the modal window once it shows; for dialogs that run their
// own loop. A dialog that the action leaves open (it clicked the wrong
// button, or the click only asked another question) is closed after it, as
// ModalCatcher does, so the test goes on and fails instead of waiting.
inline void WhenModalShows(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    });
    timer->start();
}

// While it lives, closes every modal dialog that shows and keeps its title:
// a dialog that should not open is caught and closed, so the test fails
// instead of waiting for a click that never comes.
class ModalCatcher {
  public:
    ModalCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                titles.push_back(modal->windowTitle().toStdString());
                modal->done(QDialog::Rejected);  // past any question a Cancel asks
            }
        });
        timer_.start();
    }
    std::vector<std::string> titles;

  private:
    QTimer timer_;
};

}  // namespace tavlo::test
