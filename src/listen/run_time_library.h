// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened when it is first wanted, never at the program's
// load: listening is rare, and the start should not pay for its libraries.

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace tavlo::listen {

// Looks up `name` in an opened library; on a miss the first problem is kept.
template <typename Function>
bool FindFunction(void* library, const char* libraryName, const char* name, Function& function,
                  std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && problem.empty()) {
        problem = std::string("the library ") + libraryName + " has no " + name;
    }
    return function != nullptr;
}

// A library's function table, or why it could not be had.
template <typename Functions>
struct OpenedLibrary {
    Functions functions{};
    bool complete = false;
    std::string problem;
};

// Opens the library once, on the first call from any thread; later calls get
// the same table, or the same problem.
template <typename Functions, OpenedLibrary<Functions> (*Open)()>
const Functions* OpenOnce(std::string& problem) {
    static std::once_flag once;
    static OpenedLibrary<Functions> opened;
    std::call_once(once, [] { opened = Open(); });
    if (!opened.complete) {
        problem = opened.problem;
        return nullptr;
    }
    return &opened.functions;
}

}  // namespace tavlo::listen
