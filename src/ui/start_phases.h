// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the start's time goes: with TAVLO_START_PHASES set in the
// environment, the windowed program prints each phase's end, in milliseconds
// since main() began, to standard error. Nothing is printed otherwise.

namespace tavlo {

// Called first thing in main(): the moment the phases count from.
void MarkProgramStart();
void PrintStartPhase(const char* phase);

}  // namespace tavlo
