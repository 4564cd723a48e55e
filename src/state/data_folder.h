// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up's side of the data folder: the state takes the planned
// folders, and an installed program's first start fills the user's folder.

namespace tavlo {

struct Tavlo;
struct DataFolderPlan;

// AppPath, DeliveredPath and ArchiverPath as the plan has them.
void UseDataFolder(Tavlo& tavlo, const DataFolderPlan& plan);

// Creates the user's folder and copies the missing delivered files into it,
// logging each. False when that failed: message 5 has said why.
bool FillDataFolder(Tavlo& tavlo, const DataFolderPlan& plan);

}  // namespace tavlo
