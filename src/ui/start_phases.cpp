// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_phases.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>

namespace tavlo {

namespace {

using Clock = std::chrono::steady_clock;

// The start time is a function-local static, set on first use; if PrintStartPhase runs before
// MarkProgramStart, its first phase counts from that call.
Clock::time_point& ProgramStart() {
    static Clock::time_point start = Clock::now();
    return start;
}

}  // namespace

void MarkProgramStart() {
    ProgramStart() = Clock::now();
}

void PrintStartPhase(const char* phase) {
    // The variable is read only once, on the first call.
    static const bool wanted = qEnvironmentVariableIsSet("TAVLO_START_PHASES");
    if (!wanted) return;
    const double ms =
        std::chrono::duration<double, std::milli>(Clock::now() - ProgramStart()).count();
    std::fprintf(stderr, "start phase %-14s %7.1f ms\n", phase, ms);
}

}  // namespace tavlo
