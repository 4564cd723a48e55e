// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_clock.h"

#include <QThread>
#include <QTime>

namespace tavlo {

QtClock::QtClock() {
    // Started here, so MonotonicMs counts milliseconds from the clock's creation.
    timer_.start();
}

TimeOfDay QtClock::Now() {
    QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

std::int64_t QtClock::MonotonicMs() {
    return timer_.elapsed();
}

void QtClock::WaitMs(int ms) {
    // Zero or negative waits return at once.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace tavlo
