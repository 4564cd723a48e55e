// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libsndfile, opened at run time when the first recording is read.

#include <sndfile.h>

#include <string>

namespace tavlo::listen {

struct SoundFileLibrary {
    decltype(&::sf_open_virtual) sf_open_virtual;
    decltype(&::sf_readf_float) sf_readf_float;
    decltype(&::sf_close) sf_close;
    decltype(&::sf_strerror) sf_strerror;
};

// The functions, opened once for the whole program; nothing when the
// library or one of its functions is missing, and then `problem` says which.
const SoundFileLibrary* OpenSoundFileLibrary(std::string& problem);

}  // namespace tavlo::listen
