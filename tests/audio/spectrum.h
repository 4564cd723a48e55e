// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Just enough signal analysis to tell what pitch a rendering sounds.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tavlo::test {

// Left and right averaged, scaled to -1..1.
inline std::vector<double> MonoOf(const std::vector<std::int16_t>& stereo, std::size_t fromFrame,
                                  std::size_t frames) {
    std::vector<double> mono;
    for (std::size_t i = fromFrame; i < fromFrame + frames && 2 * i + 1 < stereo.size(); ++i) {
        mono.push_back((stereo[2 * i] + stereo[2 * i + 1]) / 65536.0);
    }
    return mono;
}

inline double Rms(const std::vector<double>& signal) {
    double sum = 0;
    for (double x : signal) sum += x * x;
    return signal.empty() ? 0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

// Power of one frequency (Goertzel) under a Hann window.
inline double PowerAt(const std::vector<double>& signal, double hz, int sampleRate) {
    const double w = 2 * std::numbers::pi * hz / sampleRate;
    const double coeff = 2 * std::cos(w);
    const double n = static_cast<double>(signal.size());
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
        const double s0 = signal[i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// The frequency of strongest power between low and high, in steps of stepHz.
inline double StrongestFrequency(const std::vector<double>& signal, int sampleRate, double low,
                                 double high, double stepHz) {
    double best = low, bestPower = -1;
    for (double hz = low; hz <= high; hz += stepHz) {
        const double power = PowerAt(signal, hz, sampleRate);
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

}  // namespace tavlo::test
