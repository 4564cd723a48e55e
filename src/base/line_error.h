// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavlo {

// "line 12: what", the way every reader names the line it could not take.
inline std::string LineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

}  // namespace tavlo
