// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/fft_library.h"

#include "listen/run_time_library.h"

namespace tavlo::listen {

namespace {

constexpr const char* kLibraryName = "libfftw3f.so.3";

using Opened = OpenedLibrary<FftLibrary>;

Opened Open() {
    Opened opened;
    // RTLD_NOW resolves every symbol of the library here, so a library with unresolvable
    // dependencies fails at this call rather than in the middle of a hearing; RTLD_LOCAL keeps its
    // symbols from resolving those of libraries opened later.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        opened.problem = std::string("the library ") + kLibraryName +
                         " cannot be loaded (install the package libfftw3-single3)";
        return opened;
    }
    FftLibrary& f = opened.functions;
    std::string& p = opened.problem;
#define TAVLO_FIND(function) FindFunction(library, kLibraryName, #function, f.function, p)
    // The && chain stops at the first function not found, so `complete` stays false and `problem`
    // names only that function; the table is unusable unless all five were found.
    opened.complete = TAVLO_FIND(fftwf_plan_dft_r2c_1d) && TAVLO_FIND(fftwf_execute) &&
                      TAVLO_FIND(fftwf_destroy_plan) && TAVLO_FIND(fftwf_malloc) &&
                      TAVLO_FIND(fftwf_free);
#undef TAVLO_FIND
    return opened;
}

}  // namespace

// Open runs once per program, so a failed load is not retried: every later call gets nullptr and
// the same problem.
const FftLibrary* OpenFftLibrary(std::string& problem) {
    return OpenOnce<FftLibrary, Open>(problem);
}

}  // namespace tavlo::listen
