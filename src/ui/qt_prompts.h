// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and the numbered-message dialog on screen.

#include "state/interfaces.h"

namespace tavlo {

class QtPrompts : public Prompts {
  public:
    Answer Ask(const std::string& text, Buttons buttons, Icon icon,
               const std::string& title) override;
    bool ShowMessageDialog(const MessageDialogContent& content) override;
};

}  // namespace tavlo
