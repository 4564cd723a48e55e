// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/midi_input_pump.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "state/tavlo.h"

namespace tavlo {

MidiInputPump::MidiInputPump(Tavlo& tavlo, MidiIn* system, QObject* parent)
    : QObject(parent), tavlo_(tavlo) {
    setObjectName("MidiInputPump");
    // Single-shot, and restarted by every message, so it fires once, after the latest deadline.
    landing_.setSingleShot(true);
    // A precise timer keeps the landing time at millisecond accuracy rather than letting Qt
    // coarsen it.
    landing_.setTimerType(Qt::PreciseTimer);
    connect(&landing_, &QTimer::timeout, this, &MidiInputPump::Land);
    input_.system = system;
    // Queued: the call runs on the pump's thread, never the port's, and Qt
    // drops it should the pump be gone by then.
    input_.receiver = [this](std::vector<std::uint8_t> message) {
        QMetaObject::invokeMethod(
            this, [this, message = std::move(message)] { Handle(message); }, Qt::QueuedConnection);
    };
}

MidiInputPump* MidiInputPump::Find() {
    QCoreApplication* app = QCoreApplication::instance();
    // Only direct children of the application with this object name are found, so a pump with any
    // other parent stays invisible to MIDI Options.
    return app == nullptr
               ? nullptr
               : app->findChild<MidiInputPump*>("MidiInputPump", Qt::FindDirectChildrenOnly);
}

void MidiInputPump::Start() {
    ReadMidiInputOptions(tavlo_, input_);
    OpenMidiInput(tavlo_, input_);
}

void MidiInputPump::Stop() {
    // The timer is stopped before the port closes, so Land cannot run on a closed input.
    landing_.stop();
    CloseMidiInput(input_);
}

void MidiInputPump::Handle(const std::vector<std::uint8_t>& message) {
    const std::int64_t now = tavlo_.clock->MonotonicMs();
    const auto deadline = OnMidiInputMessage(tavlo_, input_, message, now);
    if (!deadline) {
        // No deadline means no chord is pending; stopping the timer keeps an earlier countdown
        // from landing a stale chord.
        landing_.stop();
        return;
    }
    // A deadline already past clamps to zero: deadline 1000 and now 1040 give start(0), which
    // fires on the next loop pass; start also replaces any running countdown.
    landing_.start(static_cast<int>(std::max<std::int64_t>(0, *deadline - now)));
}

void MidiInputPump::Land() {
    OnMidiLandingTime(tavlo_, input_, tavlo_.clock->MonotonicMs());
}

}  // namespace tavlo
