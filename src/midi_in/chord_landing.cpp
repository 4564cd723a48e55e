// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/chord_landing.h"

#include <algorithm>
#include <utility>

namespace tavlo {

namespace {

// Times are sums of file ticks or clock readings: allow for rounding.
constexpr double kTimeSlack = 1e-9;

// True when big holds every key of small and at least one more. Both lists must be rising, as
// std::includes requires: {40,44,47,50} strictly contains {40,44,47}, but {40,44,47} does not
// strictly contain itself.
bool StrictlyContains(const std::vector<int>& big, const std::vector<int>& small) {
    return big.size() > small.size() &&
           std::includes(big.begin(), big.end(), small.begin(), small.end());
}

}  // namespace

// Out-of-range times are pulled into 0 to 2000 ms, so 5000 becomes 2 s.
ChordLanding::ChordLanding(int landingMs)
    : landingSeconds_(std::clamp(landingMs, kMinLandingMs, kMaxLandingMs) / 1000.0) {}

void ChordLanding::Update(double now, const std::vector<int>& sounding, bool pressed,
                          std::int64_t tag) {
    // A key of the previous set that no longer sounds counts as a release, and that release stops
    // the next landed chord from being marked as extending.
    if (!std::includes(sounding.begin(), sounding.end(), sounding_.begin(), sounding_.end())) {
        releasedSinceLanding_ = true;
    }
    // sounding_ still holds the previous set here. With a 200 ms landing time, a three-key chord
    // held for 80 ms and then dropped to two keys lands at the release, because 80 ms is at least
    // min(200, 50) ms.
    const bool chordLetGo =
        static_cast<int>(sounding.size()) < kMinChordKeys && CanLand() &&
        now - since_ + kTimeSlack >= std::min(landingSeconds_, kShortestChordMs / 1000.0);
    if (chordLetGo) letGo_ = Land(now);
    if (pressed && !pressedSinceLanding_) {
        pressedSinceLanding_ = true;
        started_ = now;
        startedTag_ = tag;
    }
    // A press restarts the wait even when the set is unchanged, as when a key is struck again.
    if (pressed || sounding != sounding_) since_ = now;
    sounding_ = sounding;
}

bool ChordLanding::CanLand() const {
    return pressedSinceLanding_ && static_cast<int>(sounding_.size()) >= kMinChordKeys;
}

std::optional<double> ChordLanding::Deadline() const {
    if (!CanLand()) return std::nullopt;
    return since_ + landingSeconds_;
}

// A chord landed by a release comes out first. Otherwise the waiting set lands with its deadline
// as the landing time, not `now`, so a late poll does not move it.
std::optional<LandedChord> ChordLanding::Poll(double now) {
    if (letGo_) return std::exchange(letGo_, std::nullopt);
    const auto deadline = Deadline();
    if (!deadline || now + kTimeSlack < *deadline) return std::nullopt;
    return Land(*deadline);
}

std::optional<LandedChord> ChordLanding::Finish() {
    if (letGo_) return std::exchange(letGo_, std::nullopt);
    if (!CanLand()) return std::nullopt;
    return Land(since_ + landingSeconds_);
}

// Clearing the press flag keeps the same set from landing again until a new key press.
LandedChord ChordLanding::Land(double at) {
    LandedChord chord;
    chord.keys = sounding_;
    chord.started = started_;
    chord.startedTag = startedTag_;
    chord.landed = at;
    chord.extends =
        !releasedSinceLanding_ && !landed_.empty() && StrictlyContains(sounding_, landed_);
    landed_ = sounding_;
    pressedSinceLanding_ = false;
    releasedSinceLanding_ = false;
    return chord;
}

}  // namespace tavlo
