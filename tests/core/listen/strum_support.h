// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strums made of plain harmonic tones, and sound files written in memory,
// for the hearing tests: no synthesizer and no sound card needed.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace tavlo::test {

inline constexpr int kRate = 44'100;

struct StrumShape {
    double detuneCents = 0;
    double spacingSeconds = 0.025;  // between one string and the next
    double seconds = 2.0;
    double noise = 0;  // white noise's standard deviation, full scale 1
};

// Each key a plucked string: twelve harmonics falling off as 1/h, the odd
// ones as strong as a guitar's, dying away over a couple of seconds.
inline std::vector<float> Strum(const std::vector<int>& keys, const StrumShape& shape = {}) {
    std::vector<float> samples(std::size_t(shape.seconds * kRate), 0.0f);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const double f0 = 440.0 * std::pow(2.0, (keys[n] - 69) / 12.0 + shape.detuneCents / 1200.0);
        const auto start = std::size_t((0.1 + shape.spacingSeconds * double(n)) * kRate);
        for (std::size_t i = start; i < samples.size(); ++i) {
            const double t = double(i - start) / kRate;
            double value = 0;
            for (int h = 1; h <= 12 && h * f0 < kRate / 2.0; ++h) {
                value += std::sin(2 * std::numbers::pi * h * f0 * t) / h *
                         std::exp(-t * (1.0 + h * 0.3));
            }
            samples[i] += float(0.05 * value);
        }
    }
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, float(shape.noise));
    if (shape.noise > 0) {
        for (float& sample : samples) sample += noise(random);
    }
    return samples;
}

inline void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
}

// A 16-bit PCM WAV file of the samples, every channel the same.
inline std::string WavBytes(const std::vector<float>& samples, int rate, int channels = 1) {
    const auto dataBytes = std::uint32_t(samples.size() * 2 * std::size_t(channels));
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, std::uint32_t(channels), 2);
    AppendLittleEndian(bytes, std::uint32_t(rate), 4);
    AppendLittleEndian(bytes, std::uint32_t(rate * channels * 2), 4);
    AppendLittleEndian(bytes, std::uint32_t(channels * 2), 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples) {
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        for (int c = 0; c < channels; ++c) AppendLittleEndian(bytes, std::uint16_t(value), 2);
    }
    return bytes;
}

}  // namespace tavlo::test
