// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlo.ini reader: any bytes are read or refused, never crash or hang; a
// refused text leaves every setting as it was; what is read saves and reads
// back the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "reader_checks.h"
#include "state/tavlo.h"
#include "state/workspace_text.h"

namespace {

using tavlo::fuzz::Require;

// The settings a run starts from before each input: the delivered first-run
// workspace's values, a few changed so that every kind of value is set.
constexpr const char* kStartWorkspace =
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n#TRUE#,1200,800\r\n#FALSE#,0,0\r\n#TRUE#,1200.5,-60\r\n"
    "#FALSE#,0,0\r\n#FALSE#,0,0\r\n0,0,0,9360,570\r\n-1\r\n-1\r\n0\r\n0\r\n6\r\n0\r\n0\r\n1\r\n"
    "#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n25\r\n250\r\n#TRUE#\r\n#TRUE#\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    "#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n";

tavlo::Tavlo& State() {
    static auto* state = new tavlo::Tavlo();
    return *state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavlo::Tavlo& t = State();
    Require(!tavlo::ParseWorkspaceText(kStartWorkspace, t), "the start workspace reads");
    const std::string before = tavlo::FormatWorkspaceText(t);

    const std::string text = tavlo::fuzz::FileText(data, size);
    if (tavlo::ParseWorkspaceText(text, t)) {
        Require(tavlo::FormatWorkspaceText(t) == before,
                "a refused text leaves every setting as it was");
        return 0;
    }
    const std::string saved = tavlo::FormatWorkspaceText(t);
    Require(!tavlo::ParseWorkspaceText(saved, t), "a saved workspace reads back");
    Require(tavlo::FormatWorkspaceText(t) == saved, "a saved workspace reads back the same");
    return 0;
}
