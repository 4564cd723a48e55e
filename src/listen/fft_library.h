// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FFTW's single-precision functions, opened at run time on the first hearing.

#include <fftw3.h>

#include <string>

namespace tavlo::listen {

struct FftLibrary {
    decltype(&::fftwf_plan_dft_r2c_1d) fftwf_plan_dft_r2c_1d;
    decltype(&::fftwf_execute) fftwf_execute;
    decltype(&::fftwf_destroy_plan) fftwf_destroy_plan;
    decltype(&::fftwf_malloc) fftwf_malloc;
    decltype(&::fftwf_free) fftwf_free;
};

// The functions, opened once for the whole program; nothing when the
// library or one of its functions is missing, and then `problem` says which.
const FftLibrary* OpenFftLibrary(std::string& problem);

}  // namespace tavlo::listen
