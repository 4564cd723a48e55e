// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_traits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

namespace tavlo {

namespace {

constexpr int kOctave = 12;
constexpr int kSemitone = 1;
constexpr int kWholeTone = 2;
constexpr int kOpenShapeHighestFret = 3;

bool Sounds(int fret) {
    return fret >= 0;
}

bool OpenAgainstFretted(const GripFacts& grip) {
    for (std::size_t open = 0; open < grip.frets.size(); ++open) {
        if (grip.frets[open] != 0) continue;
        for (std::size_t fretted = 0; fretted < grip.frets.size(); ++fretted) {
            if (grip.frets[fretted] <= 0) continue;
            // Every open string is paired with every fretted string by pitch distance; frets of 0
            // or below are skipped on the fretted side, so no open or muted string is paired as if
            // fretted. A distance of 13 (a minor ninth) gives 13 % 12 = 1 and rubs, while 11, the
            // major seventh, does not.
            const int apart = std::abs(grip.pitches[open] - grip.pitches[fretted]);
            if (apart % kOctave == kSemitone) return true;
        }
    }
    return false;
}

// The bass is the lowest pitch among the sounding strings, not the lowest string, and a sounding
// note one or two semitones above it rubs; with no string sounding, the second loop finds nothing.
bool SecondAboveBass(const GripFacts& grip) {
    if (grip.bass == BassTone::Unheard) return false;  // no bass on a ukulele
    int bass = 0;
    bool found = false;
    for (std::size_t s = 0; s < grip.frets.size(); ++s) {
        if (!Sounds(grip.frets[s])) continue;
        bass = found ? std::min(bass, grip.pitches[s]) : grip.pitches[s];
        found = true;
    }
    for (std::size_t s = 0; s < grip.frets.size(); ++s) {
        const int above = grip.pitches[s] - bass;
        if (Sounds(grip.frets[s]) && above >= kSemitone && above <= kWholeTone) return true;
    }
    return false;
}

}  // namespace

// Counts the strings between the first two sounding ones: for 3x34xx the bass is string 0 and the
// next is string 2, giving 2 - 0 - 1 = 1. Fewer than two sounding strings give 0.
int MutedAboveBass(std::span<const int> frets) {
    const auto bass = std::find_if(frets.begin(), frets.end(), Sounds);
    if (bass == frets.end()) return 0;
    const auto next = std::find_if(bass + 1, frets.end(), Sounds);
    return next == frets.end() ? 0 : static_cast<int>(next - bass) - 1;
}

bool IsShell(const GripFacts& grip) {
    if (!grip.seventhChord || grip.bass != BassTone::Root) return false;
    if (std::find(grip.frets.begin(), grip.frets.end(), 0) != grip.frets.end()) return false;
    // Indices of the first three sounding strings: the second may lie at most two strings above
    // the bass, one muted string between, and the third must sit on the string right after the
    // second.
    std::array<std::size_t, 3> lowest{};
    std::size_t found = 0;
    for (std::size_t s = 0; s < grip.frets.size() && found < lowest.size(); ++s) {
        if (Sounds(grip.frets[s])) lowest[found++] = s;
    }
    if (found < lowest.size() || lowest[1] > lowest[0] + 2 || lowest[2] != lowest[1] + 1) {
        return false;
    }
    const ToneRole second = grip.roles[lowest[1]];
    const ToneRole third = grip.roles[lowest[2]];
    return grip.roles[lowest[0]] == ToneRole::Root &&
           ((second == ToneRole::Third && third == ToneRole::Seventh) ||
            (second == ToneRole::Seventh && third == ToneRole::Third));
}

bool HasRub(const GripFacts& grip) {
    return OpenAgainstFretted(grip) || SecondAboveBass(grip);
}

// Walks from the lowest sounding string to the highest string, which must sound; each string
// between must be open or fretted at 3 or below, and at least one must be open. For x32010 this
// starts at string 1, finds no fret above 3 and two opens, so it holds.
bool IsOpenShape(const GripFacts& grip) {
    if (grip.frets.empty() || !Sounds(grip.frets.back())) return false;
    int opens = 0;
    const auto first = std::find_if(grip.frets.begin(), grip.frets.end(), Sounds);
    for (auto s = first; s != grip.frets.end(); ++s) {
        if (*s < 0 || *s > kOpenShapeHighestFret) return false;  // a muted string among them
        if (*s > 0) continue;
        ++opens;
        const auto role = grip.roles[static_cast<std::size_t>(s - grip.frets.begin())];
        // Under a seventh chord, an open string whose role is Other, a tension, rejects the shape.
        if (grip.seventhChord && role == ToneRole::Other) return false;
    }
    return opens > 0;
}

}  // namespace tavlo
