// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth, opened when the synthesizer is first wanted instead of when the
// program is loaded: the library and the forty others it needs took a tenth
// of the program's start, before any window could appear.

#include <fluidsynth.h>

#include <string>

namespace tavlo::audio {

struct FluidLibrary {
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_settings_foreach_option) fluid_settings_foreach_option;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_program_change) fluid_synth_program_change;
    decltype(&::fluid_synth_noteon) fluid_synth_noteon;
    decltype(&::fluid_synth_noteoff) fluid_synth_noteoff;
    decltype(&::fluid_synth_get_active_voice_count) fluid_synth_get_active_voice_count;
    decltype(&::fluid_synth_write_s16) fluid_synth_write_s16;
    decltype(&::new_fluid_audio_driver) new_fluid_audio_driver;
    decltype(&::delete_fluid_audio_driver) delete_fluid_audio_driver;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
};

// The library's functions, opened by the first caller of any thread and kept
// until the program ends; nothing when the library or one of its functions
// is missing, and then `problem` says which.
const FluidLibrary* OpenFluidLibrary(std::string& problem);

}  // namespace tavlo::audio
