// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/fluid_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tavlo::audio {

namespace {

// The headers compiled against must match the run-time library that dlopen names below; a build
// against other headers stops here.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2 && FLUIDSYNTH_VERSION_MINOR >= 2,
              "the run-time name below is that of FluidSynth 2.2 and later");
constexpr const char* kLibraryName = "libfluidsynth.so.3";

// The outcome of the one attempt to open: the function table, whether every lookup succeeded, and
// the first problem met.
struct Opened {
    FluidLibrary functions{};
    bool complete = false;
    std::string problem;
};

// Looks up one symbol and casts it to the member's pointer type; a problem already set is kept, so
// the text names the first missing function.
template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && problem.empty()) {
        problem = std::string("the synthesizer library ") + kLibraryName + " has no " + name;
    }
    return function != nullptr;
}

Opened Open() {
    Opened opened;
    // Never closed: the synthesizer's own threads may outlive any owner here.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    // With RTLD_NOW every undefined symbol is bound before dlopen returns, so a missing dependency
    // also lands here, leaving complete false.
    if (library == nullptr) {
        opened.problem =
            std::string("the synthesizer library ") + kLibraryName + " cannot be loaded";
        return opened;
    }
    FluidLibrary& f = opened.functions;
    std::string& p = opened.problem;
// Each function by its one name, so the looked-up text and the member agree.
#define TAVLO_FIND(function) Find(library, #function, f.function, p)
    // The && chain stops at the first function not found, so complete is true only when all
    // seventeen are present, and no later lookup is tried.
    opened.complete = TAVLO_FIND(new_fluid_settings) && TAVLO_FIND(delete_fluid_settings) &&
                      TAVLO_FIND(fluid_settings_setint) && TAVLO_FIND(fluid_settings_setnum) &&
                      TAVLO_FIND(fluid_settings_setstr) &&
                      TAVLO_FIND(fluid_settings_foreach_option) && TAVLO_FIND(new_fluid_synth) &&
                      TAVLO_FIND(delete_fluid_synth) && TAVLO_FIND(fluid_synth_sfload) &&
                      TAVLO_FIND(fluid_synth_program_change) && TAVLO_FIND(fluid_synth_noteon) &&
                      TAVLO_FIND(fluid_synth_noteoff) &&
                      TAVLO_FIND(fluid_synth_get_active_voice_count) &&
                      TAVLO_FIND(fluid_synth_write_s16) && TAVLO_FIND(new_fluid_audio_driver) &&
                      TAVLO_FIND(delete_fluid_audio_driver) && TAVLO_FIND(fluid_set_log_function);
#undef TAVLO_FIND
    // FluidSynth reports on standard error by default; Tavlo reports itself.
    if (opened.complete) {
        // Every level from FLUID_PANIC up to, but not including, LAST_LOG_LEVEL gets a null
        // function.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            f.fluid_set_log_function(level, nullptr, nullptr);
        }
    }
    return opened;
}

}  // namespace

const FluidLibrary* OpenFluidLibrary(std::string& problem) {
    static std::once_flag once;
    static Opened opened;
    // call_once makes concurrent first callers wait for a single Open; its outcome, success or
    // failure, is kept, so a library installed later is not seen until the program starts again.
    std::call_once(once, [] { opened = Open(); });
    // Every failing caller gets the same problem text.
    if (!opened.complete) {
        problem = opened.problem;
        return nullptr;
    }
    return &opened.functions;
}

}  // namespace tavlo::audio
