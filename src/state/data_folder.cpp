// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/data_folder.h"

#include "files/data_folder_setup.h"
#include "state/data_file_failure.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

// The three paths are taken from the plan as they are, without any check.
void UseDataFolder(Tavlo& tavlo, const DataFolderPlan& plan) {
    tavlo.app.AppPath = plan.folder;
    tavlo.app.DeliveredPath = plan.deliveredFolder;
    tavlo.app.ArchiverPath = plan.archiverFolder;
}

bool FillDataFolder(Tavlo& tavlo, const DataFolderPlan& plan) {
    // A non-empty problem means the folder cannot be used.
    if (!plan.problem.empty()) return ReportDataFolderFailure(tavlo, "Tavlo finds " + plan.problem);
    // A portable plan has nothing to create or copy.
    if (plan.portable) return true;
    // The log lists each intended copy before any copying starts.
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo, "Keeping your files in " + plan.folder.string());
        for (const std::string& name : plan.copies) {
            WriteLog(tavlo, "Copying " + name + " from " + plan.deliveredFolder.string());
        }
    }
    const std::string failure = CarryOutDataFolderPlan(plan);
    // An empty failure text means success. Otherwise the report's false is returned.
    return failure.empty() || ReportDataFolderFailure(tavlo, failure);
}

}  // namespace tavlo
