// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_grips.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "analysis/voicing_fingers.h"

namespace tavlo {

namespace {

// The grips of each distinct chord, found once: a song repeats its chords.
class GripCache {
  public:
    // Grips are keyed by symbol alone. Two marks with the same symbol share one grip list.
    GripCache(const VoicingNeck& neck, int choices) : neck_(neck), choices_(choices) {}

    // The reference points into a std::map, which keeps its elements in place when others are
    // inserted. Spans taken from earlier calls stay valid.
    const std::vector<Voicing>& Of(const std::string& symbol, const VoicingChord& chord) {
        auto found = grips_.find(symbol);
        if (found != grips_.end()) return found->second;
        std::vector<Voicing> grips = FindVoicings(neck_, chord);
        // Only the first `choices_` grips that FindVoicings returns are kept.
        if (static_cast<int>(grips.size()) > choices_)
            grips.resize(static_cast<std::size_t>(choices_));
        return grips_.emplace(symbol, std::move(grips)).first->second;
    }

  private:
    VoicingNeck neck_;
    int choices_;
    std::map<std::string, std::vector<Voicing>> grips_;
};

}  // namespace

int GripPosition(const Voicing& grip) {
    return grip.lowestFret;
}

// The function finds the cheapest path through the steps, one grip per step, where each step costs
// its grip plus `movePenalty` per fret of position change from the previous step with choices.
// Steps without choices are bridged and keep -1.
std::vector<int> ChooseGripPath(const std::vector<std::span<const Voicing>>& choices,
                                int movePenalty) {
    // kNone is a quarter of the maximum, so adding a grip cost to an unreached total cannot
    // overflow.
    constexpr long long kNone = std::numeric_limits<long long>::max() / 4;
    const std::size_t steps = choices.size();
    std::vector<int> path(steps, -1);
    // best[i][k]: the least cost of a way to grip k of step i; from[i][k]: the grip before it.
    std::vector<std::vector<long long>> best(steps);
    std::vector<std::vector<int>> from(steps);
    int previous = -1;  // the last step with choices
    for (std::size_t i = 0; i < steps; ++i) {
        const std::span<const Voicing> here = choices[i];
        best[i].assign(here.size(), kNone);
        from[i].assign(here.size(), -1);
        for (std::size_t k = 0; k < here.size(); ++k) {
            // The first step with choices starts from zero, so it pays only its own grip cost.
            long long cheapest = previous < 0 ? 0 : kNone;
            int cheapestFrom = -1;
            if (previous >= 0) {
                const auto p = static_cast<std::size_t>(previous);
                for (std::size_t j = 0; j < choices[p].size(); ++j) {
                    // As an example, with penalty 2, take a grip here at fret 5 costing 4, after
                    // grips at fret 1 (best 5) and fret 5 (best 3). The totals are 5+8 = 13 and
                    // 3+0 = 3, so this grip's best is 3+4 = 7, reached from j = 1.
                    const long long cost = best[p][j] + static_cast<long long>(movePenalty) *
                                                            std::abs(GripPosition(here[k]) -
                                                                     GripPosition(choices[p][j]));
                    // The strict `<` keeps the lowest j when costs tie.
                    if (cost < cheapest) {
                        cheapest = cost;
                        cheapestFrom = static_cast<int>(j);
                    }
                }
            }
            best[i][k] = cheapest + here[k].cost;
            from[i][k] = cheapestFrom;
        }
        if (!here.empty()) previous = static_cast<int>(i);
    }
    // When no step has any grip, every entry stays -1.
    if (previous < 0) return path;
    const auto last = static_cast<std::size_t>(previous);
    // The cheapest grip of the last step with choices is picked, the first one on a tie, and the
    // path is traced back from it.
    int k = static_cast<int>(std::min_element(best[last].begin(), best[last].end()) -
                             best[last].begin());
    for (int i = previous; i >= 0 && k >= 0; --i) {
        const auto step = static_cast<std::size_t>(i);
        // Steps without choices are skipped. `from` already links across them to the previous step
        // with choices.
        if (choices[step].empty()) continue;
        path[step] = k;
        k = from[step][static_cast<std::size_t>(k)];
    }
    return path;
}

// `frets` count from the nut, one per string.
std::optional<Voicing> GripOfFrets(const std::vector<int>& frets, const VoicingNeck& neck) {
    const int strings = static_cast<int>(neck.openPitches.size());
    if (static_cast<int>(frets.size()) != strings || strings > kMaxStrings) return std::nullopt;
    Voicing grip;
    grip.frets.fill(-1);
    grip.stringCount = strings;
    int lowest = 0;
    int highest = 0;
    for (int s = 0; s < strings; ++s) {
        const int fret = frets[static_cast<std::size_t>(s)];
        // A grip is refused when a fret is past the neck's last fret, or fretted at or below the
        // capo where the capo covers it.
        if (fret > neck.fretCount || (fret > 0 && fret <= neck.capo)) return std::nullopt;
        // An open string is stored at the capo's fret. With capo 2, frets 0 4 4 become 2 4 4.
        grip.frets[static_cast<std::size_t>(s)] = fret < 0 ? -1 : std::max(fret, neck.capo);
        if (fret <= 0) continue;
        lowest = lowest == 0 ? fret : std::min(lowest, fret);
        highest = std::max(highest, fret);
    }
    // A grip with no fretted string sits at the capo with span 0. Otherwise the span counts both
    // ends: frets 4 to 6 give 3.
    grip.lowestFret = lowest == 0 ? neck.capo : lowest;
    grip.span = lowest == 0 ? 0 : highest - lowest + 1;
    std::vector<int> fromCapo;
    for (int s = 0; s < strings; ++s) {
        const int fret = grip.frets[static_cast<std::size_t>(s)];
        // Fingers are counted on frets relative to the capo, so 2 4 4 at capo 2 are counted as 0 2
        // 2.
        fromCapo.push_back(fret < 0 ? -1 : fret - neck.capo);
    }
    grip.fingers = CountFingers(fromCapo).fingers;
    return grip;
}

SongGrips ChooseSongGrips(const std::vector<SongChord>& chords, const VoicingNeck& neck,
                          const std::vector<ChordDefine>& defines, int choices) {
    GripCache cache(neck, choices);
    std::vector<std::optional<Voicing>> definedGrips(chords.size());
    std::vector<std::span<const Voicing>> steps(chords.size());
    SongGrips result;
    result.defined.assign(chords.size(), false);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const SongChord& chord = chords[i];
        // An unread chord keeps an empty step, so it gets no grip and no cost.
        if (!chord.chord) continue;
        const auto define = std::find_if(defines.begin(), defines.end(), [&](const ChordDefine& d) {
            return d.name == chord.symbol;
        });
        // A define is matched by exact symbol. One whose frets do not fit this neck or capo is
        // passed over for the found grips.
        if (define != defines.end()) definedGrips[i] = GripOfFrets(define->frets, neck);
        if (definedGrips[i]) {
            result.defined[i] = true;
            // The span points into `definedGrips`, which is never resized after this, so it stays
            // valid through the path search.
            steps[i] = std::span<const Voicing>(&*definedGrips[i], 1);
        } else {
            steps[i] = cache.Of(chord.symbol, *chord.chord);
        }
    }
    // ChooseGripPath is called with only the steps.
    const std::vector<int> path = ChooseGripPath(steps);
    result.grips.resize(chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        if (path[i] < 0) continue;
        result.grips[i] = steps[i][static_cast<std::size_t>(path[i])];
        result.cost += result.grips[i]->cost;
    }
    result.movement = GripMovement(result.grips);
    // The total cost is each chosen grip's cost plus kMovePenaltyPerFret for each fret moved
    // between consecutive chosen grips.
    result.cost += kMovePenaltyPerFret * result.movement;
    return result;
}

// Chords without a grip are skipped. Grips at positions 1, none, 5 and 3 move 4 + 2 = 6.
int GripMovement(const std::vector<std::optional<Voicing>>& grips) {
    int movement = 0;
    const Voicing* before = nullptr;
    for (const std::optional<Voicing>& grip : grips) {
        if (!grip) continue;
        if (before != nullptr) movement += std::abs(GripPosition(*grip) - GripPosition(*before));
        before = &*grip;
    }
    return movement;
}

std::vector<std::optional<Voicing>> FirstGrips(const std::vector<SongChord>& chords,
                                               const VoicingNeck& neck) {
    // A cache of one choice keeps only the first grip found for each symbol. A chord with no grip
    // found stays empty.
    GripCache cache(neck, 1);
    std::vector<std::optional<Voicing>> grips(chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        if (!chords[i].chord) continue;
        const std::vector<Voicing>& first = cache.Of(chords[i].symbol, *chords[i].chord);
        if (!first.empty()) grips[i] = first.front();
    }
    return grips;
}

}  // namespace tavlo
