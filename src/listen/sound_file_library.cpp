// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/sound_file_library.h"

#include "listen/run_time_library.h"

namespace tavlo::listen {

namespace {

// The versioned name, as the dynamic loader finds it on a system with the runtime package
// installed, without the development link.
constexpr const char* kLibraryName = "libsndfile.so.1";

using Opened = OpenedLibrary<SoundFileLibrary>;

Opened Open() {
    Opened opened;
    // With RTLD_NOW a library whose own dependencies are missing fails here. The handle is kept
    // for the program's life, since the table points into it.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        opened.problem = std::string("the library ") + kLibraryName +
                         " cannot be loaded (install the package libsndfile1)";
        return opened;
    }
    SoundFileLibrary& f = opened.functions;
    std::string& p = opened.problem;
#define TAVLO_FIND(function) FindFunction(library, kLibraryName, #function, f.function, p)
    // All four are needed; the chain stops at the first missing one, whose name becomes the
    // problem.
    opened.complete = TAVLO_FIND(sf_open_virtual) && TAVLO_FIND(sf_readf_float) &&
                      TAVLO_FIND(sf_close) && TAVLO_FIND(sf_strerror);
#undef TAVLO_FIND
    return opened;
}

}  // namespace

// Opened on the first call only; a failure is kept and handed to every later caller, without
// retrying.
const SoundFileLibrary* OpenSoundFileLibrary(std::string& problem) {
    return OpenOnce<SoundFileLibrary, Open>(problem);
}

}  // namespace tavlo::listen
