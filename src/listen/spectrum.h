// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the strum is in a recording, and the spectrum of its settled part.

#include <string>
#include <vector>

namespace tavlo::listen {

struct Strum {
    bool found = false;       // false: silence, too quiet to hear
    std::size_t onset = 0;    // sample where the first string starts
    std::size_t settled = 0;  // sample where the analysis starts, after the last string struck
};

// Finds the first strum: the first moment the level comes near its loudest.
// A recording whose loudest 10 ms stay below -50 dB full scale has none.
Strum FindStrum(const std::vector<float>& samples, int sampleRate);

struct Spectrum {
    std::vector<float> magnitude;  // bin k is k * binHz
    double binHz = 0;
};

// Magnitudes of a few overlapping Hann windows from `start` on, averaged in
// power, each about 0.37 s long so that the low strings' semitones lie
// several bins apart. Missing samples count as silence.
Spectrum SettledSpectrum(const std::vector<float>& samples, int sampleRate, std::size_t start,
                         std::string& problem);

struct Partial {
    double hz = 0;
    double amplitude = 0;  // linear, as the spectrum's magnitude
};

// The spectrum's peaks standing well clear of the noise around them, from
// 50 Hz up to 5 kHz, with their frequencies between bins interpolated.
std::vector<Partial> FindPartials(const Spectrum& spectrum);

}  // namespace tavlo::listen
