// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_hand.h"

#include <algorithm>
#include <cstdlib>

namespace tavlo {

namespace {

constexpr int kFingers = 4;
constexpr int kMostGroups = kFingers + 1;  // the thumb beside four fingers
// A barre costs more effort than separate fingers where both fit (x02220 is
// fingered 1 2 3 as most books show it), the thumb more than a barre.
constexpr int kBarreEffort = 3;
constexpr int kThumbEffort = 4;

// Strings pressed by one finger (or the thumb) at one fret; more than one
// string makes a barre from `first` to `last`.
struct Group {
    int fret = 0;
    int first = 0;
    int last = 0;
    bool thumb = false;
};

class HandSearch {
  public:
    HandSearch(std::span<const int> frets, const HandOptions& options) : options_(options) {
        strings_ = std::min(static_cast<int>(frets.size()), kMaxStrings);
        for (int s = 0; s < strings_; ++s)
            frets_[static_cast<std::size_t>(s)] = frets[static_cast<std::size_t>(s)];
        // Fretted strings by fret, then string: an insertion sort of six.
        for (int s = 0; s < strings_; ++s) {
            if (At(s) <= 0) continue;
            std::size_t k = orderCount_++;
            for (; k > 0 && At(order_[k - 1]) > At(s); --k) order_[k] = order_[k - 1];
            order_[k] = s;
        }
    }

    std::optional<HandFingering> Run() {
        Place(0);
        return best_;
    }

  private:
    int At(int s) const { return frets_[static_cast<std::size_t>(s)]; }

    // Every way to share the fretted strings, taken by fret and then string,
    // among fingers: each string starts a finger or widens the last one's
    // barre.
    void Place(std::size_t next) {
        if (next == orderCount_) {
            Number();
            return;
        }
        const int s = order_[next];
        const int fret = At(s);
        if (options_.thumb && s == 0) {
            groups_[groupCount_++] = {fret, s, s, true};
            Place(next + 1);
            --groupCount_;
        }
        Group* last = groupCount_ > 0 ? &groups_[groupCount_ - 1] : nullptr;
        if (last != nullptr && !last->thumb && last->fret == fret &&
            BarreCanReach(last->last, s, fret)) {
            const int end = last->last;
            last->last = s;
            Place(next + 1);
            last->last = end;
        }
        if (FingerGroups() < kFingers) {
            groups_[groupCount_++] = {fret, s, s, false};
            Place(next + 1);
            --groupCount_;
        }
    }

    // Between its strings a barre meets only muted strings (damped) and
    // strings fretted higher (pressed by other fingers above it).
    bool BarreCanReach(int from, int to, int fret) const {
        for (int s = from + 1; s < to; ++s)
            if (At(s) >= 0 && At(s) <= fret) return false;
        return true;
    }

    int FingerGroups() const {
        int count = 0;
        for (std::size_t g = 0; g < groupCount_; ++g) count += groups_[g].thumb ? 0 : 1;
        return count;
    }

    // Finger numbers rising with the groups' order: every choice of them
    // from 1 to 4 is tried.
    void Number() {
        fingerCount_ = 0;
        for (std::size_t g = 0; g < groupCount_; ++g)
            if (!groups_[g].thumb) fingers_[fingerCount_++] = groups_[g];
        static constexpr std::array<int, 1u << kFingers> kChosenCount = {0, 1, 1, 2, 1, 2, 2, 3,
                                                                         1, 2, 2, 3, 2, 3, 3, 4};
        const int count = static_cast<int>(fingerCount_);
        for (unsigned chosen = 0; chosen < (1u << kFingers); ++chosen) {
            if (kChosenCount[chosen] != count) continue;
            std::array<int, kMostGroups> numbers{};
            int used = 0;
            for (int n = 1; n <= kFingers; ++n)
                if ((chosen & (1u << (n - 1))) != 0) numbers[static_cast<std::size_t>(used++)] = n;
            currentNumbers_ = numbers;
            if (Holds(numbers)) Keep(numbers);
        }
    }

    bool Holds(const std::array<int, kMostGroups>& numbers) const {
        const std::size_t count = fingerCount_;
        for (std::size_t i = 0; i < count; ++i) {
            const Group& a = fingers_[i];
            if (i > 0 && a.last > a.first && !BarreAboveIndexHolds(a)) return false;
            for (std::size_t j = i + 1; j < count; ++j) {
                const Group& b = fingers_[j];
                if (b.fret - a.fret > numbers[j] - numbers[i] + 1) return false;
                if (b.fret == a.fret && !RoomBetween(a, b, numbers[j])) return false;
            }
        }
        return ThumbHolds();
    }

    bool BarreAboveIndexHolds(const Group& barre) const {
        if (barre.fret <= fingers_.front().fret) return false;
        for (int s = barre.first + 1; s < barre.last; ++s)
            if (At(s) > barre.fret) return false;
        return true;
    }

    // Two fingers at one fret, `b` above `a`, with fingers at higher frets
    // on strings between them: one such finger on one string reaches in
    // (xx0232); more must fall in a line towards b, the one beside b its
    // next finger one fret up (x8 0 10 9 8), or b would reach past them
    // (x10331).
    bool RoomBetween(const Group& a, const Group& b, int bNumber) const {
        std::array<std::size_t, kMostGroups> between{};
        std::size_t count = 0;
        for (std::size_t k = 0; k < fingerCount_; ++k) {
            const Group& c = fingers_[k];
            if (c.fret > a.fret && c.last > a.last && c.first < b.first) between[count++] = k;
        }
        if (count == 0) return true;
        for (std::size_t i = 0; i < count; ++i)  // a barre between is two fingers' room
            if (fingers_[between[i]].last > fingers_[between[i]].first) return false;
        if (count == 1) return true;
        for (std::size_t i = 1; i < count; ++i) {  // by string: a handful, sorted in place
            for (std::size_t j = i;
                 j > 0 && fingers_[between[j]].first < fingers_[between[j - 1]].first; --j) {
                std::swap(between[j], between[j - 1]);
            }
        }
        for (std::size_t i = 1; i < count; ++i) {
            if (currentNumbers_[between[i]] >= currentNumbers_[between[i - 1]]) return false;
        }
        const std::size_t nearest = between[count - 1];
        return currentNumbers_[nearest] == bNumber + 1 && fingers_[nearest].fret == a.fret + 1;
    }

    bool ThumbHolds() const {
        for (std::size_t g = 0; g < groupCount_; ++g) {
            if (groups_[g].thumb && fingerCount_ > 0 &&
                std::abs(groups_[g].fret - fingers_.front().fret) > 1)
                return false;
        }
        return true;
    }

    int Effort(const std::array<int, kMostGroups>& numbers) const {
        int effort = fingerCount_ == 0 ? 0 : numbers[0] - 1;
        for (std::size_t i = 0; i < fingerCount_; ++i) {
            const Group& g = fingers_[i];
            effort += g.last > g.first ? kBarreEffort : 0;
            if (i > 0) {
                effort += std::abs((numbers[i] - numbers[i - 1]) - (g.fret - fingers_[i - 1].fret));
            }
        }
        for (std::size_t g = 0; g < groupCount_; ++g) effort += groups_[g].thumb ? kThumbEffort : 0;
        return effort;
    }

    void Keep(const std::array<int, kMostGroups>& numbers) {
        const int effort = Effort(numbers);
        if (best_ && best_->effort <= effort) return;
        HandFingering fingering;
        const int lowest = orderCount_ == 0 ? 0 : At(order_.front());
        std::size_t k = 0;
        for (std::size_t index = 0; index < groupCount_; ++index) {
            const Group& g = groups_[index];
            const int number = g.thumb ? kThumb : numbers[k++];
            for (int s = g.first; s <= g.last; ++s) {
                if (At(s) == g.fret)
                    fingering.fingers[static_cast<std::size_t>(s)] =
                        static_cast<std::int8_t>(number);
            }
            fingering.barreAbove = fingering.barreAbove || (g.last > g.first && g.fret > lowest);
        }
        fingering.pressing = static_cast<std::int8_t>(groupCount_);
        fingering.effort = static_cast<std::int8_t>(effort);
        best_ = fingering;
    }

    std::array<int, kMaxStrings> frets_{};
    int strings_ = 0;
    HandOptions options_;
    std::array<int, kMaxStrings> order_{};  // fretted strings by fret, then string
    std::size_t orderCount_ = 0;
    std::array<Group, kMaxStrings> groups_{};
    std::size_t groupCount_ = 0;
    std::array<Group, kMaxStrings> fingers_{};  // groups_ without the thumb
    std::size_t fingerCount_ = 0;
    std::array<int, kMostGroups> currentNumbers_{};
    std::optional<HandFingering> best_;
};

}  // namespace

std::optional<HandFingering> FingerGrip(std::span<const int> frets, const HandOptions& options) {
    return HandSearch(frets, options).Run();
}

std::string FingeringText(const HandFingering& fingering, std::span<const int> frets) {
    std::string text;
    for (std::size_t s = 0; s < frets.size() && s < fingering.fingers.size(); ++s) {
        const int finger = fingering.fingers[s];
        if (frets[s] < 0) {
            text += 'x';
        } else if (finger == kThumb) {
            text += 'T';
        } else {
            text += static_cast<char>('0' + finger);
        }
    }
    return text;
}

}  // namespace tavlo
