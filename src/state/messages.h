// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavlo {

struct Tavlo;

// Fills the six message texts and logs "Creating MessageTable".
void CreateMessageTable(Tavlo& tavlo);

// Logs the message and, unless silenced, shows it in the message dialog.
// A message with a system error text shows code + 200 and cannot be silenced.
void ShowMessage(Tavlo& tavlo, int code, const std::string& systemErrorText);

// ShowMessage for a failure that ends the program: it shows even when its
// code was silenced (a hand-edited workspace may silence message 5), since
// the program would otherwise vanish without a word. The flag is left as it is.
void ShowFatalMessage(Tavlo& tavlo, int code, const std::string& systemErrorText);

}  // namespace tavlo
