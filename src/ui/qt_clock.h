// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day for the log, and a clock for short waits that never jumps back.

#include <QElapsedTimer>

#include "state/interfaces.h"

namespace tavlo {

class QtClock : public Clock {
  public:
    QtClock();
    TimeOfDay Now() override;
    std::int64_t MonotonicMs() override;
    // Waits on the calling thread without handling window events.
    void WaitMs(int ms) override;

  private:
    QElapsedTimer timer_;
};

}  // namespace tavlo
