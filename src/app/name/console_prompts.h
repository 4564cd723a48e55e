// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and numbered messages for a program without windows.

#include <string>

#include "state/interfaces.h"

namespace tavlo::name {

// Numbered messages without a system error text go to standard error at
// once. A message that carries one (a data file that cannot be read) is
// kept for the caller, which reports it once and gives up.
class ConsolePrompts : public Prompts {
  public:
    Answer Ask(const std::string& text, Buttons buttons, Icon icon,
               const std::string& title) override;
    bool ShowMessageDialog(const MessageDialogContent& content) override;

    const std::string& errorText() const { return errorText_; }
    void ClearErrorText() { errorText_.clear(); }

  private:
    std::string errorText_;
};

class SystemClock : public Clock {
  public:
    TimeOfDay Now() override;
    std::int64_t MonotonicMs() override;
    void WaitMs(int ms) override;
};

}  // namespace tavlo::name
