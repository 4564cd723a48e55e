// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/note_finding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tavlo::listen {

namespace {

constexpr int kMostHarmonics = 16;
constexpr double kTopHz = 5000;
// A later note must explain this share of what the strongest note explained.
constexpr double kLeastSalienceShare = 0.3;
// A note's fundamental must sound, no weaker than this share of its loudest
// harmonic, or a low note would be heard below every pair of notes a fifth apart.
constexpr double kLeastFundamentalShare = 0.03;

double KeyHz(double key, double tuningCents) {
    return 440.0 * std::pow(2.0, (key - 69.0) / 12.0 + tuningCents / 1200.0);
}

double Cents(double hz, double reference) {
    return 1200.0 * std::log2(hz / reference);
}

// How far from its ideal place a harmonic may lie: the fundamental must be
// close (the seventh harmonic of a note lies 31 cents below a note of its
// own), higher harmonics of a stiff string lie sharp.
double Tolerance(int harmonic) {
    return harmonic == 1 ? 25.0 : std::min(60.0, 30.0 + 2.5 * harmonic);
}

// Each harmonic counts less the higher it lies, and amplitudes count by
// their square root: a guitar's partials vary widely from string to string
// and sound to sound, and one loud partial must not outweigh a whole series.
double Weight(int harmonic) {
    return 1.0 / std::sqrt(double(harmonic));
}

struct Harmonics {
    std::array<int, kMostHarmonics + 1> partial{};  // index into the partials, -1 where none
    int count = 0;
};

Harmonics MatchHarmonics(const std::vector<Partial>& partials, const std::vector<double>& residual,
                         double f0) {
    Harmonics harmonics;
    harmonics.partial.fill(-1);
    for (int h = 1; h <= kMostHarmonics && h * f0 < kTopHz; ++h) {
        harmonics.count = h;
        const double target = h * f0;
        const double tolerance = Tolerance(h);
        const double low = target * std::pow(2.0, -tolerance / 1200.0);
        auto it = std::lower_bound(partials.begin(), partials.end(), low,
                                   [](const Partial& p, double hz) { return p.hz < hz; });
        int best = -1;
        for (; it != partials.end() && Cents(it->hz, target) <= tolerance; ++it) {
            const auto index = static_cast<int>(it - partials.begin());
            if (best < 0 || residual[std::size_t(index)] > residual[std::size_t(best)])
                best = index;
        }
        harmonics.partial[std::size_t(h)] = best;
    }
    return harmonics;
}

double Amplitude(const std::vector<double>& residual, const Harmonics& harmonics, int h) {
    if (h < 1 || h > harmonics.count) return 0;
    const int p = harmonics.partial[std::size_t(h)];
    return p < 0 ? 0 : residual[std::size_t(p)];
}

double Salience(const std::vector<double>& residual, const Harmonics& harmonics) {
    double loudest = 0;
    for (int h = 1; h <= harmonics.count; ++h)
        loudest = std::max(loudest, Amplitude(residual, harmonics, h));
    if (loudest <= 0 || Amplitude(residual, harmonics, 1) < loudest * kLeastFundamentalShare)
        return 0;
    double salience = 0;
    for (int h = 1; h <= harmonics.count; ++h)
        salience += Weight(h) * std::sqrt(Amplitude(residual, harmonics, h));
    return salience;
}

// Takes the note's harmonics out of the partials, each no more than the
// mean of its neighbours: where another note's partial shares the place,
// the excess stays for that note.
void TakeOut(std::vector<double>& residual, const Harmonics& harmonics) {
    std::array<double, kMostHarmonics + 2> amplitude{};
    for (int h = 1; h <= harmonics.count; ++h)
        amplitude[std::size_t(h)] = Amplitude(residual, harmonics, h);
    for (int h = 1; h <= harmonics.count; ++h) {
        const int p = harmonics.partial[std::size_t(h)];
        if (p < 0) continue;
        const double below = amplitude[std::size_t(h - 1)];
        const double above = amplitude[std::size_t(h + 1)];
        // The fundamental is taken whole: no other note of the range has a partial there.
        const double share =
            h == 1 ? amplitude[1] : std::min(amplitude[std::size_t(h)], (below + above) / 2.0);
        residual[std::size_t(p)] = std::max(0.0, residual[std::size_t(p)] - share);
    }
}

}  // namespace

double EstimateTuning(const std::vector<Partial>& partials, double lowestHz, double highestHz) {
    double x = 0;
    double y = 0;
    for (const Partial& partial : partials) {
        if (partial.hz < lowestHz || partial.hz > highestHz) continue;
        const double angle = 2 * std::numbers::pi * Cents(partial.hz, 440.0) / 100.0;
        const double weight = partial.amplitude * partial.amplitude;
        x += weight * std::cos(angle);
        y += weight * std::sin(angle);
    }
    if (x == 0 && y == 0) return 0;
    return std::atan2(y, x) * 100.0 / (2 * std::numbers::pi);
}

FoundNotes FindNotes(const std::vector<Partial>& partials, const NoteRange& range) {
    FoundNotes found;
    found.tuningCents = EstimateTuning(partials, KeyHz(range.lowest, -50), 1500.0);
    std::vector<double> residual;
    for (const Partial& partial : partials) residual.push_back(partial.amplitude);
    double strongest = 0;
    while (static_cast<int>(found.notes.size()) < range.mostNotes) {
        int bestKey = -1;
        double best = 0;
        Harmonics bestHarmonics;
        for (int key = range.lowest; key <= range.highest; ++key) {
            const bool taken = std::any_of(found.notes.begin(), found.notes.end(),
                                           [&](const FoundNote& note) { return note.key == key; });
            if (taken) continue;
            const double f0 = KeyHz(key, found.tuningCents);
            const Harmonics harmonics = MatchHarmonics(partials, residual, f0);
            const double salience = Salience(residual, harmonics);
            if (salience > best) {
                best = salience;
                bestKey = key;
                bestHarmonics = harmonics;
            }
        }
        if (bestKey < 0 || best < strongest * kLeastSalienceShare) break;
        strongest = std::max(strongest, best);
        found.notes.push_back({bestKey, best});
        TakeOut(residual, bestHarmonics);
    }
    return found;
}

}  // namespace tavlo::listen
