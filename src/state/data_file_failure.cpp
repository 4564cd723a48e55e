#include "state/data_file_failure.h"

#include "state/messages.h"
#include "state/tavlo.h"

namespace tavlo {

bool ReportDataFileFailure(Tavlo& tavlo, const std::string& fileName,
                           const std::string& description) {
    tavlo.views->SetBusyPointer(false);
    ShowFatalMessage(tavlo, 5, fileName + ": " + description);
    return false;
}

}  // namespace tavlo
