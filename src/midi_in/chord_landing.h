// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the keys that sound count as a chord. A chord lands once it has three
// keys and has stayed the same for the landing time, so a hand on its way to
// the next chord, a strum still unfolding or a note held over into the next
// chord's first moments never shows as a chord of its own. Only a set that a
// key press made can land: keys let go one by one leave the last chord as it
// was, and letting go of everything keeps it shown. A chord let go of
// before the landing time, with nothing after it (a short stab), lands as
// it is let go, once it has sounded for kShortestChordMs.

#include <cstdint>
#include <optional>
#include <vector>

namespace tavlo {

inline constexpr int kDefaultLandingMs = 200;
inline constexpr int kMinLandingMs = 0;
inline constexpr int kMaxLandingMs = 2000;
inline constexpr int kMinChordKeys = 3;
inline constexpr int kShortestChordMs = 50;

struct LandedChord {
    std::vector<int> keys;        // rising
    double started = 0;           // seconds: the first key press since the chord before
    std::int64_t startedTag = 0;  // the caller's mark for that moment (a file's tick)
    double landed = 0;            // seconds: when it had held for the landing time
    // Keys were only added to the chord before it, none let go: an
    // arpeggio filling in, or a note joining a held chord.
    bool extends = false;
};

class ChordLanding {
  public:
    explicit ChordLanding(int landingMs = kDefaultLandingMs);

    // After the events of one moment: the keys that sound now, rising, and
    // whether any key was pressed in it.
    void Update(double now, const std::vector<int>& sounding, bool pressed, std::int64_t tag = 0);
    // The chord that has landed by `now`, each only once.
    std::optional<LandedChord> Poll(double now);
    // When the waiting set will land if nothing changes; nothing when it cannot.
    std::optional<double> Deadline() const;
    // The input has ended: a set still waiting lands as it is, since no
    // later chord can follow it.
    std::optional<LandedChord> Finish();

  private:
    bool CanLand() const;
    LandedChord Land(double at);

    double landingSeconds_;
    std::optional<LandedChord> letGo_;  // landed as it was let go, not yet polled
    std::vector<int> sounding_;
    double since_ = 0;  // when sounding_ last changed or a key was pressed
    bool pressedSinceLanding_ = false;
    bool releasedSinceLanding_ = false;
    double started_ = 0;
    std::int64_t startedTag_ = 0;
    std::vector<int> landed_;
};

}  // namespace tavlo
