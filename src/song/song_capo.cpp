// SPDX-License-Identifier: GPL-3.0-or-later
#include "song/song_capo.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "song/song_grips.h"

namespace tavlo {

namespace {

// The frets above the capo that the hand reaches without leaving the first position.
constexpr int kFirstPositionFrets = 3;
constexpr int kUnfamiliarKey = 10;

bool InFirstPosition(const Voicing& grip, int capo) {
    for (int s = 0; s < grip.stringCount; ++s) {
        if (grip.frets[static_cast<std::size_t>(s)] > capo + kFirstPositionFrets) return false;
    }
    return true;
}

// The keys whose shapes players know best, the open keys first: C, G, D, A,
// E, F and Am, Em, Dm, Bm. Any other key comes after them.
int ShapeKeyRank(const SongKey& key) {
    static constexpr std::array<int, 6> kMajor = {0, 7, 2, 9, 4, 5};
    static constexpr std::array<int, 4> kMinor = {9, 4, 2, 11};
    const int pitch = key.tonic.PitchClass();
    if (key.tonic.accidental != 0) return kUnfamiliarKey;
    if (key.minor) {
        const auto at = std::find(kMinor.begin(), kMinor.end(), pitch);
        return at == kMinor.end() ? kUnfamiliarKey : static_cast<int>(at - kMinor.begin());
    }
    const auto at = std::find(kMajor.begin(), kMajor.end(), pitch);
    return at == kMajor.end() ? kUnfamiliarKey : static_cast<int>(at - kMajor.begin());
}

struct CapoEase {
    int capo = 0;
    bool playable = true;  // every chord has a grip
    int upTheNeck = 0;     // chords, each time they come, with no grip in the first position
    int cost = 0;          // the best grip's cost of each distinct chord, summed
    int keyRank = 0;
};

CapoEase EaseAt(const std::vector<SongChord>& chords, const VoicingNeck& neck, const SongKey& key) {
    CapoEase ease;
    ease.capo = neck.capo;
    ease.keyRank = ShapeKeyRank(TransposedKey(key, -neck.capo));
    // Per distinct chord: a grip in the first position, and the cost of the best.
    std::map<std::string, std::pair<bool, int>> seen;
    for (const SongChord& chord : chords) {
        if (!chord.chord) continue;
        auto found = seen.find(chord.symbol);
        if (found == seen.end()) {
            std::vector<Voicing> grips = FindVoicings(neck, *chord.chord);
            if (grips.size() > static_cast<std::size_t>(kSongGripChoices))
                grips.resize(kSongGripChoices);
            if (grips.empty()) {
                ease.playable = false;
                return ease;
            }
            const bool near = std::any_of(grips.begin(), grips.end(), [&](const Voicing& g) {
                return InFirstPosition(g, neck.capo);
            });
            int best = grips.front().cost;
            for (const Voicing& grip : grips) best = std::min(best, grip.cost);
            found = seen.emplace(chord.symbol, std::make_pair(near, best)).first;
            ease.cost += best;
        }
        if (!found->second.first) ++ease.upTheNeck;
    }
    return ease;
}

}  // namespace

int SuggestCapo(const std::vector<SongChord>& chords, VoicingNeck neck, const SongKey& key) {
    std::vector<SongChord> read;
    std::copy_if(chords.begin(), chords.end(), std::back_inserter(read),
                 [](const SongChord& chord) { return chord.chord.has_value(); });
    std::vector<CapoEase> eases;
    const int highest = std::min(kMaxSuggestedCapo, neck.fretCount - 1);
    for (int capo = 0; capo <= highest; ++capo) {
        neck.capo = capo;
        const CapoEase ease = EaseAt(read, neck, key);
        if (ease.playable) eases.push_back(ease);
    }
    // Fewest chords up the neck, since a capo is put on to play near it;
    // then no capo for a song in a key whose shapes players know; then the
    // best-known shapes, the cheaper grips and the lower capo.
    const auto score = [](const CapoEase& e) {
        const int rank = e.capo == 0 && e.keyRank < kUnfamiliarKey ? -1 : e.keyRank;
        return std::tuple(e.upTheNeck, rank, e.cost, e.capo);
    };
    const auto best =
        std::min_element(eases.begin(), eases.end(),
                         [&](const CapoEase& a, const CapoEase& b) { return score(a) < score(b); });
    return best == eases.end() ? 0 : best->capo;
}

std::string ShapeSymbol(std::string_view symbol, const SongKey& key, int capo) {
    return TransposeSymbol(symbol, key, TransposedKey(key, -capo), -capo);
}

std::string ShapeText(std::string_view symbol, const SongKey& key, int capo) {
    if (capo == 0) return std::string(symbol);
    return ShapeSymbol(symbol, key, capo) + " shape, sounds " + std::string(symbol);
}

}  // namespace tavlo
