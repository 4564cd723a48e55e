// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "library/chord_masks.h"
#include "library/chord_record.h"
#include "library/chord_sort.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

constexpr int kFirstKeyPosition = 1;  // the root's position is no sort key
constexpr int kMinSortedCount = 2;

// The rank of an interval name in the listing order. A name the order does
// not list ("#4", "b6", "8") ranks after all that it does, so its chord type
// still stands among the types of its size, where the scan looks for it.
int SortRank(const std::string& name) {
    // The table's patterns hold no wildcard but "[#]", which stands for "#"
    // itself, so matching one is comparing with its literal text, ignoring
    // case. Compared directly: the sort ranks every interval of every type.
    static const auto literals = [] {
        const auto& table = IntervalSortTable();
        std::array<std::string, std::tuple_size_v<std::decay_t<decltype(table)>>> texts;
        for (std::size_t rank = 0; rank < table.size(); ++rank) {
            std::string text = table[rank];
            if (text.rfind("[#]", 0) == 0) text.replace(0, 3, "#");
            texts[rank] = text;
        }
        return texts;
    }();
    for (std::size_t rank = 0; rank < literals.size(); ++rank) {
        if (EqualIgnoringAsciiCase(name, literals[rank])) return static_cast<int>(rank);
    }
    return static_cast<int>(literals.size());
}

struct SortEntry {
    int index;                           // position in the table before sorting
    std::array<int, kChordSlots> ranks;  // rank of each interval; position 0 unused
    int count;
};

// A stable bucket pass: every bucket in order, each taking the entries of
// `from` that fall into it, in their order.
std::vector<SortEntry> BucketPass(const std::vector<SortEntry>& from, int buckets,
                                  int (*key)(const SortEntry&, int), int position) {
    std::vector<SortEntry> to;
    to.reserve(from.size());
    for (int bucket = 0; bucket < buckets; ++bucket) {
        for (const SortEntry& entry : from) {
            if (key(entry, position) == bucket) to.push_back(entry);
        }
    }
    return to;
}

int RankKey(const SortEntry& entry, int position) {
    return entry.ranks[static_cast<std::size_t>(position)];
}

int CountKey(const SortEntry& entry, int /*position*/) {
    return entry.count - kMinSortedCount;
}

}  // namespace

void DeriveChordType(ChordLibrary& library, int c) {
    ChordRecord& chord = library.Chords[static_cast<std::size_t>(c)];
    chord.PitchClasses.fill(false);
    for (std::size_t k = 0; k < kChordSlots; ++k) {
        if (chord.Intervals[k].empty()) {
            chord.Semitones[k] = -1;
            continue;
        }
        chord.Semitones[k] = LookupIntervalSemitones(chord.Intervals[k]);
        if (chord.Semitones[k] >= 0) chord.PitchClasses[chord.Semitones[k] % 12] = true;
        chord.IntervalCount = static_cast<int>(k) + 1;
    }
}

// Sorts least significant key first, one stable bucket pass per interval
// position from the sixth down to the second, then by interval count. A type
// whose count has no bucket (fewer than two intervals, which no scan can
// name) would fall out of the passes; it is kept aside and placed after the
// sorted ones instead, in its previous order.
void SortChords(ChordLibrary& library) {
    const int rankCount = static_cast<int>(IntervalSortTable().size()) + 1;
    std::vector<SortEntry> sortable;
    std::vector<int> unsortable;
    for (int c = 0; c < library.ChordCount && c < kMaxChords; ++c) {
        const ChordRecord& chord = library.Chords[static_cast<std::size_t>(c)];
        SortEntry entry{c, {}, chord.IntervalCount};
        const bool placeable =
            chord.IntervalCount >= kMinSortedCount && chord.IntervalCount <= kChordSlots;
        for (int k = kFirstKeyPosition; k < kChordSlots; ++k) {
            entry.ranks[static_cast<std::size_t>(k)] =
                SortRank(chord.Intervals[static_cast<std::size_t>(k)]);
        }
        if (placeable) {
            sortable.push_back(entry);
        } else {
            unsortable.push_back(c);
        }
    }
    for (int k = kChordSlots - 1; k >= kFirstKeyPosition; --k) {
        sortable = BucketPass(sortable, rankCount, RankKey, k);
    }
    sortable = BucketPass(sortable, kChordSlots - kMinSortedCount + 1, CountKey, 0);

    std::vector<ChordRecord> sorted;
    sorted.reserve(sortable.size() + unsortable.size());
    for (const SortEntry& entry : sortable) {
        sorted.push_back(library.Chords[static_cast<std::size_t>(entry.index)]);
    }
    for (int c : unsortable) sorted.push_back(library.Chords[static_cast<std::size_t>(c)]);
    for (std::size_t c = 0; c < sorted.size(); ++c) library.Chords[c] = std::move(sorted[c]);
    RefreshChordMasks(library);
}

}  // namespace tavlo
