// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list that shows a list held in the core.

#include <QComboBox>
#include <QSignalBlocker>
#include <string>

#include "base/choice_list.h"

namespace tavlo {

// Fills the combo box with signals blocked, so refilling never looks like a
// choice of the user's.
inline void FillCombo(QComboBox& combo, const ChoiceList& list) {
    QSignalBlocker block(combo);
    combo.clear();
    for (const std::string& item : list.items) combo.addItem(QString::fromStdString(item));
    combo.setCurrentIndex(list.Has(list.selected) ? list.selected : -1);
}

}  // namespace tavlo
