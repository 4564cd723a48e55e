#include "audio/fluid_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tavlo::audio {

namespace {

static_assert(FLUIDSYNTH_VERSION_MAJOR == 2 && FLUIDSYNTH_VERSION_MINOR >= 2,
              "the run-time name below is that of FluidSynth 2.2 and later");
constexpr const char* kLibraryName = "libfluidsynth.so.3";

struct Opened {
    FluidLibrary functions{};
    bool complete = false;
    std::string problem;
};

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
    if (library == nullptr) {
        opened.problem =
            std::string("the synthesizer library ") + kLibraryName + " cannot be loaded";
        return opened;
    }
    FluidLibrary& f = opened.functions;
    std::string& p = opened.problem;
    opened.complete =
        Find(library, "new_fluid_settings", f.new_fluid_settings, p) &&
        Find(library, "delete_fluid_settings", f.delete_fluid_settings, p) &&
        Find(library, "fluid_settings_setint", f.fluid_settings_setint, p) &&
        Find(library, "fluid_settings_setnum", f.fluid_settings_setnum, p) &&
        Find(library, "fluid_settings_setstr", f.fluid_settings_setstr, p) &&
        Find(library, "fluid_settings_foreach_option", f.fluid_settings_foreach_option, p) &&
        Find(library, "new_fluid_synth", f.new_fluid_synth, p) &&
        Find(library, "delete_fluid_synth", f.delete_fluid_synth, p) &&
        Find(library, "fluid_synth_sfload", f.fluid_synth_sfload, p) &&
        Find(library, "fluid_synth_program_change", f.fluid_synth_program_change, p) &&
        Find(library, "fluid_synth_noteon", f.fluid_synth_noteon, p) &&
        Find(library, "fluid_synth_noteoff", f.fluid_synth_noteoff, p) &&
        Find(library, "fluid_synth_get_active_voice_count", f.fluid_synth_get_active_voice_count,
             p) &&
        Find(library, "fluid_synth_write_s16", f.fluid_synth_write_s16, p) &&
        Find(library, "new_fluid_audio_driver", f.new_fluid_audio_driver, p) &&
        Find(library, "delete_fluid_audio_driver", f.delete_fluid_audio_driver, p) &&
        Find(library, "fluid_set_log_function", f.fluid_set_log_function, p);
    return opened;
}

}  // namespace

const FluidLibrary* OpenFluidLibrary(std::string& problem) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (!opened.complete) {
        problem = opened.problem;
        return nullptr;
    }
    return &opened.functions;
}

}  // namespace tavlo::audio
