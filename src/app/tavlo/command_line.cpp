// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tavlo/command_line.h"

#include "base/version.h"

namespace tavlo {

// Scans the arguments in order and answers the first --version or --help it meets, so "--help
// --version" prints only the help. An argument must match the whole text, so anything else is left
// for Qt.
std::optional<int> AnswerWithoutWindows(const std::vector<std::string>& arguments,
                                        std::ostream& out) {
    for (const std::string& argument : arguments) {
        if (argument == "--version") {
            out << "tavlo " << kVersion << '\n';
            return 0;
        }
        if (argument == "--help") {
            out << "Usage: tavlo [QT-OPTIONS]\n"
                   "Names the chords fingered on a fretted string instrument, in windows.\n"
                   "\n"
                   "  --help     show this help and end\n"
                   "  --version  show the version and end\n"
                   "\n"
                   "Qt's own options, such as -platform, are passed on to Qt. Everything\n"
                   "else is described in the program's help, Help > Tavlo Help.\n";
            return 0;
        }
    }
    // No option was answered: the caller goes on to start the windows.
    return std::nullopt;
}

}  // namespace tavlo
