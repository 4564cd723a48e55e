// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened when it is first wanted, never at the program's
// load: listening is rare, and the start should not pay for its libraries.

#include <dlfcn.h>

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

}  // namespace tavlo::listen
