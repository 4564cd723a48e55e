// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The naming result as a player reads it.

#include <string>

#include "app/name/naming_result.h"

namespace tavlo::name {

// The selected name, the status line, the missing intervals and then the
// other names with their descriptions, one per line.
std::string ResultText(const NamingResult& result);

}  // namespace tavlo::name
