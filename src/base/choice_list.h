// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list modelled as core state: the widget only shows it.

#include <string>
#include <vector>

namespace tavlo {

struct ChoiceList {
    std::vector<std::string> items;
    int selected = -1;

    void Clear() {
        items.clear();
        selected = -1;
    }
    const std::string& Text(int index) const { return items.at(static_cast<std::size_t>(index)); }
    bool Has(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
};

}  // namespace tavlo
