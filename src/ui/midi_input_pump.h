// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries MIDI input from the port's thread to the program's: each message
// is queued to the event loop and handled there like a click, and a timer
// shows the chord once it has held for the landing time. Nothing waits on
// the port, so an open input never blocks a window.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "state/midi_input.h"

namespace tavlo {

struct Tavlo;

class MidiInputPump : public QObject {
    Q_OBJECT
  public:
    // `system` is the MIDI system to listen through, or nothing. A pump made
    // with the application as its parent is the one MIDI Options shows.
    MidiInputPump(Tavlo& tavlo, MidiIn* system, QObject* parent = nullptr);

    // The pump whose input MIDI Options shows; nothing when none listens.
    static MidiInputPump* Find();

    // Reads the options and opens the chosen port; call once the windows are up.
    void Start();
    // Closes the port; call before the MIDI system goes.
    void Stop();
    MidiInput& Input() { return input_; }

    // On the program's thread: handles one message now.
    void Handle(const std::vector<std::uint8_t>& message);

  private:
    void Land();

    Tavlo& tavlo_;
    MidiInput input_;
    QTimer landing_;
};

}  // namespace tavlo
