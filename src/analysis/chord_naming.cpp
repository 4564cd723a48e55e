// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chord_naming.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/naming_rank.h"
#include "analysis/root_finder.h"
#include "library/chord_masks.h"
#include "theory/chord_tone_names.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr int kSlots = 6;  // interval slots 0..5 of a chord record
constexpr int kLargestChord = 6;

struct Candidate {
    int chordIndex;
    PitchMask roots;  // bit o: fits on the root o semitones above the bass
};

// The chord types of one size that fit on some root, in library order. The
// library is sorted by size, so the types of a size lie side by side.
class CandidateWalk {
  public:
    CandidateWalk(const ChordMasks& masks, const RootFinder& finder)
        : masks_(masks), finder_(finder) {}

    // Returns the roots on which any type fits.
    PitchMask Collect(int size, std::array<Candidate, kMaxChords>& candidates, int& count) const {
        count = 0;
        const auto wanted = static_cast<unsigned>(size);
        const int end = masks_.First[static_cast<std::size_t>(size) + 1];
        if (finder_.BassOnly()) {
            for (int c = masks_.First[static_cast<std::size_t>(size)]; c < end; ++c) {
                const auto at = static_cast<std::size_t>(c);
                if (finder_.FitsOnBass(masks_.Mask[at]) && masks_.Size[at] == wanted) {
                    candidates[static_cast<std::size_t>(count++)] = {c, 1};
                }
            }
            return count > 0 ? 1 : 0;
        }
        unsigned anyRoot = 0;
        for (int c = masks_.First[static_cast<std::size_t>(size)]; c < end; ++c) {
            const auto at = static_cast<std::size_t>(c);
            const PitchMask roots = finder_.RootsAboveBass(masks_.Mask[at]);
            if (roots == 0 || masks_.Size[at] != wanted) continue;
            candidates[static_cast<std::size_t>(count++)] = {c, roots};
            anyRoot |= roots;
        }
        return static_cast<PitchMask>(anyRoot);
    }

  private:
    const ChordMasks& masks_;
    const RootFinder& finder_;
};

// Pitch class of a chord note from its semitones above the root (up to two
// octaves and a little) plus the root, without a division per note.
int NotePitchClass(int semitones, int root) {
    static constexpr auto kReduced = [] {
        std::array<int, 48> table{};
        for (std::size_t k = 0; k < table.size(); ++k) table[k] = static_cast<int>(k % 12);
        return table;
    }();
    const int pitch = semitones + root;
    return pitch < static_cast<int>(kReduced.size()) ? kReduced[static_cast<std::size_t>(pitch)]
                                                     : pitch % 12;
}

// out = prefix + text, into the string's present buffer. The prefix is a
// root name, perhaps with a blank: a few letters, set one by one.
void AssignPrefixed(std::string& out, std::string_view prefix, const std::string& text) {
    const std::size_t size = prefix.size() + text.size();
    if (out.size() != size) out.resize(size);
    char* at = out.data();
    for (char letter : prefix) *at++ = letter;
    std::memcpy(at, text.data(), text.size());
}

// "C ", "C# " ... : the start of every description on that root.
std::string_view RootAndBlank(int root) {
    static const std::array<std::string, 12> texts = [] {
        std::array<std::string, 12> table;
        for (std::size_t p = 0; p < table.size(); ++p) {
            table[p] = PitchClassName(static_cast<int>(p)) + " ";
        }
        return table;
    }();
    return texts[static_cast<std::size_t>(root)];
}

// The root as the settings spell it.
std::string_view RootName(const ScanSettings& settings, int root) {
    if (settings.roots == nullptr) return PitchClassName(root);
    return (*settings.roots)[static_cast<std::size_t>(root)].view();
}

void AppendResult(const ChordLibrary& chords, const ScanSettings& settings,
                  ScanResultTable& results, int& count, int chordIndex, int root, int bass) {
    const std::string_view rootName = RootName(settings, root);
    const ChordRecord& type = chords.Chords[static_cast<std::size_t>(chordIndex)];
    ChordRecord& entry = results[static_cast<std::size_t>(count)];
    entry.ChordIndex = chordIndex;
    entry.Root = root;
    int bassSlot = -1;
    for (std::size_t j = 0; j < kSlots; ++j) {
        entry.Semitones[j] = type.Semitones[j] >= 0 ? NotePitchClass(type.Semitones[j], root) : -1;
        // The last slot on the bass decides its spelling (a "5" and a "12"
        // both sound the fifth; the later, compound one names it).
        if (entry.Semitones[j] == bass) bassSlot = static_cast<int>(j);
    }
    AssignPrefixed(entry.Name, rootName, type.Name);
    if (bassSlot >= 0 && bass != root && !settings.hideBass) {
        const std::string& interval = type.Intervals[static_cast<std::size_t>(bassSlot)];
        const NoteText bassName = settings.roots == nullptr
                                      ? ChordToneName(interval, root, settings.enharmonic)
                                      : PlayerToneName(interval, rootName, kPlayersStrict);
        entry.Name.append(" (").append(bassName.view()).append(")");
    }
    if (settings.roots == nullptr) {
        AssignPrefixed(entry.Description, RootAndBlank(root), type.Description);
    } else {
        entry.Description.assign(rootName).append(" ").append(type.Description);
    }
    ++count;
}

// Calls fit(chordIndex, root) for every chord type that fits: by size (modes
// 0, 1 and 3 stop at the first size that gives any), then by root from the
// bass upward, then in library order, until fit returns false.
template <class Fit>
void WalkFits(ChordLibrary& chords, const FingeredNotes& notes, int matchMode, Fit fit) {
    const RootFinder finder(notes, matchMode == kMatchExactly, matchMode == kMatchBassAsRoot);
    const CandidateWalk walk(CurrentChordMasks(chords), finder);
    const bool everySize = matchMode == kMatchVeryLoosely || matchMode == kMatchAsPlayersNameIt;
    std::array<Candidate, kMaxChords> candidates;
    bool any = false;
    for (int size = notes.distinct; size <= kLargestChord; ++size) {
        if (any && !everySize) return;
        // Two notes are an interval, not an incomplete chord.
        if (notes.distinct < 3 && size > notes.distinct) return;
        int found = 0;
        unsigned roots = walk.Collect(size, candidates, found);
        while (roots != 0) {
            const int offset = std::countr_zero(roots);
            roots &= roots - 1;
            const int root = (notes.bass + offset) % 12;
            for (int c = 0; c < found; ++c) {
                const Candidate& candidate = candidates[static_cast<std::size_t>(c)];
                if ((candidate.roots >> offset & 1u) == 0) continue;
                any = true;
                if (!fit(candidate.chordIndex, root)) return;
            }
        }
    }
}

// The list holds 101 entries; a scan that finds more keeps the first ones.
int FillResults(ChordLibrary& chords, const FingeredNotes& notes, const ScanSettings& settings,
                ScanResultTable& results) {
    int count = 0;
    WalkFits(chords, notes, settings.matchMode, [&](int chordIndex, int root) {
        AppendResult(chords, settings, results, count, chordIndex, root, notes.bass);
        return count < kMaxScanResults;
    });
    return count;
}

// Every fit is costed before any is kept, so the 101 kept are the cheapest,
// not the first found. Equal costs keep the scan's order.
int FillRankedResults(ChordLibrary& chords, const FingeredNotes& notes,
                      const ScanSettings& settings, ScanResultTable& results) {
    struct Fit {
        int cost;
        int chordIndex;
        int root;
    };
    std::vector<Fit> fits;
    WalkFits(chords, notes, kMatchAsPlayersNameIt, [&](int chordIndex, int root) {
        const ChordRecord& type = chords.Chords[static_cast<std::size_t>(chordIndex)];
        const int cost = NamingCost(type, root, notes.pitchClasses, notes.bass, notes.bassHeard);
        fits.push_back({cost, chordIndex, root});
        return true;
    });
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return a.cost < b.cost; });
    int count = 0;
    for (const Fit& fit : fits) {
        if (count == kMaxScanResults) break;
        AppendResult(chords, settings, results, count, fit.chordIndex, fit.root, notes.bass);
    }
    return count;
}

// The name of each pitch class: that of the first slot of the chord that
// sounds it, else its plain name. Filled once, it spares the strings' loop a
// branch on whether a chord tone or a plain name applies, which no predictor
// could learn.
// Entry 12 takes the empty slots' names, which no string reads.
using PitchClassNames = std::array<NoteText, 13>;

PitchClassNames NamesByPitchClass(const ChordRecord* chord) {
    static const PitchClassNames kPlain = [] {
        PitchClassNames plain{};
        for (std::size_t p = 0; p < 12; ++p) plain[p] = PitchClassText(static_cast<int>(p));
        return plain;
    }();
    PitchClassNames names = kPlain;
    if (chord == nullptr) return names;
    for (std::size_t j = kSlots; j-- > 0;) {
        const auto pitchClass = static_cast<unsigned>(chord->Semitones[j]);
        names[pitchClass < 12 ? pitchClass : 12] = chord->NoteNames[j];
    }
    return names;
}

}  // namespace

int ListChordNames(ChordLibrary& chords, const FingeredNotes& notes, const ScanSettings& settings,
                   ScanResultTable& results) {
    // Silence and a single pitch class, also doubled in octaves, name no chord.
    if (notes.distinct <= 1) return 0;
    if (settings.matchMode == kMatchAsPlayersNameIt) {
        return FillRankedResults(chords, notes, settings, results);
    }
    return FillResults(chords, notes, settings, results);
}

void ClearSelectedChord(ChordRecord& chord) {
    chord.Root = -1;
    chord.ChordIndex = -1;
    chord.Name = "...";
    chord.Description.clear();
    for (std::size_t j = 0; j < kSlots; ++j) {
        chord.Semitones[j] = -1;
        chord.Intervals[j].clear();
        chord.NoteNames[j].clear();
    }
}

void BuildSelectedChord(ChordLibrary& chords, const ChordRecord& entry, bool enharmonic,
                        ChordRecord& chord, const RootSpellings* roots) {
    // Result entries name their chord type by index; its interval names are
    // read there rather than copied into every entry of every scan.
    const ChordRecord& type = chords.Chords[static_cast<std::size_t>(entry.ChordIndex)];
    const auto& spelling =
        CurrentChordMasks(chords).Spelling[static_cast<std::size_t>(entry.ChordIndex)];
    chord.Root = entry.Root;
    chord.ChordIndex = entry.ChordIndex;
    chord.Name = entry.Name;
    chord.Description = entry.Description;
    for (std::size_t j = 0; j < kSlots; ++j) {
        chord.Semitones[j] = entry.Semitones[j];
        // Most types leave their last slots empty; clearing is cheaper than
        // copying and naming nothing.
        if (type.Intervals[j].empty()) {
            chord.Intervals[j].clear();
            chord.NoteNames[j].clear();
            continue;
        }
        chord.Intervals[j] = type.Intervals[j];
        chord.NoteNames[j] =
            roots == nullptr ? ChordToneNameOfRow(spelling[j], entry.Root, enharmonic)
                             : PlayerToneName(type.Intervals[j],
                                              (*roots)[static_cast<std::size_t>(entry.Root)].view(),
                                              kPlayersStrict);
    }
}

void BuildStatusLine(const ChordRecord& chord, std::string& text) {
    if (chord.ChordIndex < 0) {
        text = "Cannot resolve chord name";
        return;
    }
    text.assign(chord.Name).append(" = ").append(chord.Description).append(" = ");
    for (std::size_t j = 0; j < kSlots; ++j) {
        if (chord.Semitones[j] >= 0) text.append(chord.NoteNames[j].view()).append(" ");
    }
}

std::string CapoShapeName(const ChordLibrary& chords, const ChordRecord& chord, int capo,
                          const RootSpellings* roots) {
    if (capo <= 0 || chord.ChordIndex < 0 || chord.ChordIndex >= chords.ChordCount) return {};
    const ChordRecord& type = chords.Chords[static_cast<std::size_t>(chord.ChordIndex)];
    const int shape = Modulo12(chord.Root - capo);
    if (roots != nullptr) return (*roots)[static_cast<std::size_t>(shape)].str() + type.Name;
    return PitchClassName(shape) + type.Name;
}

void NameFingeredStrings(Fingering& fingering, const CurrentStrings& strings,
                         const ChordRecord* chord) {
    const PitchClassNames names = NamesByPitchClass(chord);
    for (int s = 0; s < strings.count; ++s) {
        auto slot = static_cast<std::size_t>(s);
        int pitchClass = strings.PitchClass(s, fingering.Fret[slot]);
        fingering.PitchClass[slot] = pitchClass;
        // A string not played keeps its name. Which strings are played is
        // past guessing, so the source is picked by index, not by a jump.
        const std::array<const NoteText*, 2> sources = {
            &fingering.NoteName[slot], &names[static_cast<std::size_t>(pitchClass)]};
        fingering.NoteName[slot] = *sources[fingering.Fret[slot] >= 0 ? 1 : 0];
    }
}

void BuildMissingIntervals(const ChordLibrary& chords, const ChordRecord& chord, PitchMask sounding,
                           std::string& text) {
    text.clear();
    if (chord.ChordIndex < 0 || chord.ChordIndex >= chords.ChordCount) return;
    const ChordRecord& type = chords.Chords[static_cast<std::size_t>(chord.ChordIndex)];
    std::string missing;
    for (int j = 0; j < std::clamp(type.IntervalCount, 0, kSlots); ++j) {
        int pitchClass = chord.Semitones[static_cast<std::size_t>(j)];
        // An empty slot between used ones is no interval at all.
        if (pitchClass < 0 || (sounding & PitchBit(pitchClass)) != 0) continue;
        missing.append(" ").append(chord.Intervals[static_cast<std::size_t>(j)]);
    }
    if (!missing.empty()) text.assign("Missing intervals: ").append(missing);
}

}  // namespace tavlo
