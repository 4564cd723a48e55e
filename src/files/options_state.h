// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tavlo's own options, beyond what the workspace file holds: the lines of
// "Tavlo.opt" in the order read, unknown keys included, so a newer or older
// program's options survive a save by this one.

#include <string>
#include <vector>

namespace tavlo {

struct OptionEntry {
    std::string key;
    std::string value;

    bool operator==(const OptionEntry&) const = default;
};

struct OptionsState {
    std::vector<OptionEntry> entries;
};

}  // namespace tavlo
