// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/microphone.h"

#include <QCoreApplication>
#include <QLibrary>
#include <memory>

namespace tavlo {

namespace {

// Beside the program in the build; in the library folder when installed.
QStringList PluginPlaces() {
    const QString folder = QCoreApplication::applicationDirPath();
    // The folder macro is a string literal that joins the literals around it; the places are tried
    // in this order, so a plugin beside the program wins.
    return {folder + "/libtavlo-microphone.so",
            folder + "/" TAVLO_PLUGIN_FOLDER_FROM_PROGRAM "/plugins/libtavlo-microphone.so"};
}

}  // namespace

Microphone* OpenMicrophone(std::string& problem) {
    // These statics make the load happen once per process; a failed load is not retried, and later
    // calls report the same problem.
    static std::unique_ptr<Microphone> microphone;
    static std::string loadProblem;
    static bool tried = false;
    if (!tried) {
        tried = true;
        for (const QString& place : PluginPlaces()) {
            QLibrary library(place);
            using Create = Microphone* (*)();
            if (auto create = reinterpret_cast<Create>(library.resolve("TavloCreateMicrophone"))) {
                microphone.reset(create());
                break;
            }
            // Overwritten at each failed place, so the message kept is the one from the last place
            // tried.
            loadProblem = library.errorString().toStdString();
        }
    }
    if (!microphone) problem = "the microphone plugin cannot be loaded: " + loadProblem;
    return microphone.get();
}

}  // namespace tavlo
