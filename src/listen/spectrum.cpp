// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "listen/fft_library.h"

namespace tavlo::listen {

namespace {

// An RMS level with full scale at 1. A recording whose loudest 10 ms frame stays below it holds no
// strum.
constexpr double kQuietestLevel = 0.00316;  // -50 dB full scale
constexpr double kStrumLevelShare = 0.3;    // the strum starts where the level first reaches this
// Strings struck 35 ms apart take 175 ms for six; the analysis starts after
// them, and after the pick's click.
constexpr double kSettleSeconds = 0.2;
// Only a lower bound: WindowLength rounds it up to a power of two.
constexpr double kWindowSeconds = 0.37;
constexpr int kWindows = 3;
constexpr double kLowestHz = 50;
constexpr double kHighestHz = 5000;
// A partial stands this far above the median level of the bins around it;
// white noise averaged over three windows stays below it.
constexpr double kClearOfNoise = 10.0;          // 20 dB
constexpr double kDeepestBelowLoudest = 0.001;  // 60 dB
constexpr std::size_t kNoiseBlock = 64;

// The RMS level of each whole frame; a trailing partial frame is dropped, so 1050 samples in
// frames of 441 give 2 levels.
std::vector<double> Levels(const std::vector<float>& samples, std::size_t frame) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + frame <= samples.size(); start += frame) {
        double power = 0;
        for (std::size_t i = start; i < start + frame; ++i)
            power += double(samples[i]) * samples[i];
        levels.push_back(std::sqrt(power / double(frame)));
    }
    return levels;
}

// The smallest power of two from 1024 up that covers kWindowSeconds: 44100 Hz needs 16317 samples
// and gets 16384, a bin of about 2.69 Hz; 8000 Hz needs 2960 and gets 4096.
std::size_t WindowLength(int sampleRate) {
    std::size_t n = 1024;
    while (double(n) < kWindowSeconds * sampleRate) n *= 2;
    return n;
}

// The median magnitude of each block of bins, the noise the peaks stand above.
std::vector<float> NoiseFloor(const std::vector<float>& magnitude) {
    std::vector<float> floor(magnitude.size());
    std::vector<float> block;
    for (std::size_t start = 0; start < magnitude.size(); start += kNoiseBlock) {
        // Each block's median is taken over the block and half a block on each side, clipped at
        // the ends: the block starting at bin 64 looks at bins 32 to 159.
        const std::size_t from = start >= kNoiseBlock / 2 ? start - kNoiseBlock / 2 : 0;
        const std::size_t to = std::min(magnitude.size(), start + kNoiseBlock + kNoiseBlock / 2);
        block.assign(magnitude.begin() + std::ptrdiff_t(from),
                     magnitude.begin() + std::ptrdiff_t(to));
        // nth_element only partly sorts, enough to place the middle element; for an even count
        // that is the upper of the two middle values.
        std::nth_element(block.begin(), block.begin() + std::ptrdiff_t(block.size() / 2),
                         block.end());
        const float median = block[block.size() / 2];
        const std::size_t end = std::min(magnitude.size(), start + kNoiseBlock);
        std::fill(floor.begin() + std::ptrdiff_t(start), floor.begin() + std::ptrdiff_t(end),
                  median);
    }
    return floor;
}

}  // namespace

Strum FindStrum(const std::vector<float>& samples, int sampleRate) {
    // Frames of 10 ms: 441 samples at 44100 Hz, at least one sample at any rate.
    const std::size_t frame = std::max<std::size_t>(1, std::size_t(sampleRate) / 100);
    const std::vector<double> levels = Levels(samples, frame);
    if (levels.empty()) return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest < kQuietestLevel) return {};
    Strum strum;
    strum.found = true;
    // The loudest frame itself meets this share, so a frame is always found; the onset is the
    // first sample of that frame.
    const auto first = std::find_if(levels.begin(), levels.end(), [&](double level) {
        return level >= loudest * kStrumLevelShare;
    });
    strum.onset = std::size_t(first - levels.begin()) * frame;
    // 0.2 s after the onset, 8820 samples at 44100 Hz. It may lie past the end of the samples;
    // SettledSpectrum then reads zeros.
    strum.settled = strum.onset + std::size_t(kSettleSeconds * sampleRate);
    return strum;
}

Spectrum SettledSpectrum(const std::vector<float>& samples, int sampleRate, std::size_t start,
                         std::string& problem) {
    // On failure `problem` is set and the spectrum is empty; HearChord checks the problem, not the
    // spectrum.
    const FftLibrary* fft = OpenFftLibrary(problem);
    if (fft == nullptr) return {};
    const std::size_t n = WindowLength(sampleRate);
    const std::size_t bins = n / 2 + 1;
    Spectrum spectrum;
    spectrum.binHz = double(sampleRate) / double(n);
    std::vector<double> power(bins, 0.0);
    // The plan is made before the loop fills `in`, since FFTW planning may use the arrays, and it
    // serves all three windows.
    auto* in = static_cast<float*>(fft->fftwf_malloc(sizeof(float) * n));
    auto* out = static_cast<fftwf_complex*>(fft->fftwf_malloc(sizeof(fftwf_complex) * bins));
    fftwf_plan plan = fft->fftwf_plan_dft_r2c_1d(int(n), in, out, FFTW_ESTIMATE);
    for (int w = 0; w < kWindows; ++w) {
        // Windows hop by half a window, so the three cover 2n samples from `start`.
        const std::size_t from = start + std::size_t(w) * n / 2;
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n));
            // Samples past the end count as silence, so a short recording still gives a spectrum.
            const float sample = from + i < samples.size() ? samples[from + i] : 0.0f;
            in[i] = float(hann * sample);
        }
        fft->fftwf_execute(plan);
        for (std::size_t k = 0; k < bins; ++k) {
            // Power is summed over the windows; the square root of its mean below gives the RMS
            // magnitude of each bin.
            power[k] += double(out[k][0]) * out[k][0] + double(out[k][1]) * out[k][1];
        }
    }
    fft->fftwf_destroy_plan(plan);
    fft->fftwf_free(out);
    fft->fftwf_free(in);
    spectrum.magnitude.resize(bins);
    for (std::size_t k = 0; k < bins; ++k)
        spectrum.magnitude[k] = float(std::sqrt(power[k] / kWindows));
    return spectrum;
}

std::vector<Partial> FindPartials(const Spectrum& spectrum) {
    const std::vector<float>& m = spectrum.magnitude;
    std::vector<Partial> partials;
    // A peak needs a bin on each side, so fewer than three bins can hold none.
    if (m.size() < 3 || spectrum.binHz <= 0) return partials;
    const std::vector<float> noise = NoiseFloor(m);
    // `low` is at least 1 and `high` at most size - 1, so k - 1 and k + 1 below always exist; 50
    // Hz at 2.69 Hz a bin gives bin 18.
    const auto low = std::max<std::size_t>(1, std::size_t(kLowestHz / spectrum.binHz));
    const auto high = std::min(m.size() - 1, std::size_t(kHighestHz / spectrum.binHz));
    if (low >= high) return partials;
    const float loudest =
        *std::max_element(m.begin() + std::ptrdiff_t(low), m.begin() + std::ptrdiff_t(high));
    if (loudest <= 0) return partials;
    for (std::size_t k = low; k < high; ++k) {
        // Strictly above the left neighbour and no lower than the right one, so a flat top of two
        // bins yields one partial, at its first bin.
        if (m[k] <= m[k - 1] || m[k] < m[k + 1]) continue;
        // Magnitudes, so 0.001 is 60 dB below the loudest and a factor of 10 over the local median
        // is 20 dB.
        if (m[k] < loudest * kDeepestBelowLoudest || m[k] < noise[k] * kClearOfNoise) continue;
        // A parabola through the log magnitudes of the peak and its neighbours.
        const double a = std::log(std::max(m[k - 1], 1e-20f));
        const double b = std::log(m[k]);
        const double c = std::log(std::max(m[k + 1], 1e-20f));
        // A real peak bends down, making this negative; otherwise the bin centre is kept. The
        // vertex shift is clamped to half a bin either way.
        const double denominator = a - 2 * b + c;
        const double shift =
            denominator < 0 ? std::clamp(0.5 * (a - c) / denominator, -0.5, 0.5) : 0.0;
        // With a = 0, b = 1 and c = 0.5: the denominator is -1.5 and the shift about 0.167 bin.
        // The amplitude is exp(1 + 0.25 * 0.5 * 0.167), about exp(1.021).
        partials.push_back(
            {(double(k) + shift) * spectrum.binHz, std::exp(b - 0.25 * (a - c) * shift)});
    }
    return partials;
}

}  // namespace tavlo::listen
