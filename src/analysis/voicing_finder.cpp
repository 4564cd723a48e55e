// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/voicing_finder.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>

#include "analysis/voicing_fingers.h"
#include "analysis/voicing_rank.h"

namespace tavlo {

namespace {

constexpr int kPitchClasses = 12;
constexpr int kPerfectFifth = 7;
constexpr int kFewestSounding = 3;
// On four strings or fewer a chord has no notes to spare: every string sounds.
constexpr int kAllStringsUpTo = 4;
// Room for the grips of most chords at once (a triad on a guitar has about
// a thousand, a six-note chord a few thousand), so the list seldom moves.
constexpr std::size_t kExpectedGrips = 4096;
// Frets are stored in a byte; no fretted instrument comes near this.
constexpr int kLongestNeck = 36;
// Tones a grip can report as left out (Voicing::missing); a chord has at
// most twelve pitch classes.
constexpr std::size_t kMostTones = 16;

int PitchClassOf(int semitones) {
    return ((semitones % kPitchClasses) + kPitchClasses) % kPitchClasses;
}

unsigned Bit(int pitchClass) {
    return 1u << pitchClass;
}

// Bits set in a 12-bit set, by table: the search asks at every step, and a
// portable build has no popcount instruction.
int CountBits(unsigned set) {
    static constexpr std::array<int, 16> kBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    return kBits[set & 15u] + kBits[set >> 4 & 15u] + kBits[set >> 8 & 15u];
}

// The degree of an interval name without its accidentals ("b13" is 13), and
// whether it has none (a plain degree, not an altered one).
struct Degree {
    int number = 0;
    bool plain = false;
};

Degree ReadDegree(std::string_view name) {
    Degree degree;
    std::size_t pos = 0;
    while (pos < name.size() && (name[pos] == 'b' || name[pos] == 'B' || name[pos] == '#')) ++pos;
    degree.plain = pos == 0;
    for (; pos < name.size() && name[pos] >= '0' && name[pos] <= '9'; ++pos) {
        degree.number = degree.number * 10 + (name[pos] - '0');
        if (degree.number > 99) return {};
    }
    return degree;
}

bool HasDegree(const VoicingChord& chord, int number) {
    return std::any_of(chord.tones.begin(), chord.tones.end(), [number](const ChordTone& tone) {
        return ReadDegree(tone.name).number == number;
    });
}

// The role of a chord tone for the ranking: a sixth stands for the seventh in
// a chord without one (6, m6), a fourth for the third in a suspended chord.
ToneRole RoleOf(const VoicingChord& chord, const ChordTone& tone) {
    switch (ReadDegree(tone.name).number) {
        case 1:
            return ToneRole::Root;
        case 3:
            return ToneRole::Third;
        case 4:
            return HasDegree(chord, 3) ? ToneRole::Other : ToneRole::Third;
        case 5:
            return ToneRole::Fifth;
        case 6:
            return HasDegree(chord, 7) ? ToneRole::Other : ToneRole::Seventh;
        case 7:
            return ToneRole::Seventh;
        default:
            return ToneRole::Other;
    }
}

int NoteCount(const VoicingChord& chord) {
    const bool foreignBass =
        chord.bass >= 0 &&
        std::none_of(chord.tones.begin(), chord.tones.end(), [&chord](const ChordTone& tone) {
            return PitchClassOf(chord.root + tone.semitones) == chord.bass;
        });
    return static_cast<int>(chord.tones.size()) + (foreignBass ? 1 : 0);
}

// One window of frets at a time: every grip whose lowest fretted fret is
// `low_` (or, for low_ 0, that frets nothing), so each grip is met exactly
// once and the strings only try the few frets of the window.
class GripSearch {
  public:
    GripSearch(const VoicingNeck& neck, const VoicingChord& chord, int span,
               const HandOptions& hand)
        : chord_(chord), span_(span), capo_(std::clamp(neck.capo, 0, kLongestNeck)), hand_(hand) {
        strings_ = std::min(static_cast<int>(neck.openPitches.size()), kMaxStrings);
        highest_ = std::min(neck.fretCount, kLongestNeck) - capo_;
        minSounding_ = strings_ <= kAllStringsUpTo ? strings_ : kFewestSounding;
        // Re-entrant: a string tuned below the one before it (the octave
        // marks have set the pitches), whatever the number of strings.
        for (int s = 1; s < strings_; ++s) {
            const auto slot = static_cast<std::size_t>(s);
            reentrant_ = reentrant_ || neck.openPitches[slot] < neck.openPitches[slot - 1];
        }
        for (int s = 0; s < strings_; ++s) {
            open_[static_cast<std::size_t>(s)] =
                neck.openPitches[static_cast<std::size_t>(s)] + capo_;
        }
        const unsigned leaveOut = TonesThatMayBeLeftOut(chord, strings_);
        for (std::size_t i = 0; i < std::min(chord.tones.size(), kMostTones); ++i) {
            const unsigned bit = Bit(PitchClassOf(chord.root + chord.tones[i].semitones));
            allowed_ |= bit;
            if ((leaveOut & (1u << i)) == 0) required_ |= bit;
        }
        if (chord.bass >= 0) allowed_ |= Bit(chord.bass);
        ReadRoles(chord, leaveOut);
    }

    std::vector<Voicing> Run() {
        if (strings_ <= 0) return {};
        found_.reserve(kExpectedGrips);
        for (low_ = 0; low_ <= std::max(highest_, 0); ++low_) {
            FillCandidates();
            Visit(0, 0, 0, false);
        }
        return std::move(found_);
    }

  private:
    int PitchAt(int s, int fret) const { return open_[static_cast<std::size_t>(s)] + fret; }

    // What each pitch class is in the chord, and which tones go unmissed:
    // beside a third and a seventh, the tones players leave out (the fifth,
    // the ninth under a thirteenth) are not missed; the root is.
    void ReadRoles(const VoicingChord& chord, unsigned leaveOut) {
        roles_.fill(ToneRole::Other);
        bool hasThird = false, hasSeventh = false;
        for (std::size_t i = 0; i < std::min(chord.tones.size(), kMostTones); ++i) {
            const ToneRole role = RoleOf(chord, chord.tones[i]);
            roles_[static_cast<std::size_t>(PitchClassOf(chord.root + chord.tones[i].semitones))] =
                role;
            hasThird = hasThird || role == ToneRole::Third;
            hasSeventh = hasSeventh || role == ToneRole::Seventh;
        }
        seventhChord_ = hasThird && hasSeventh && chord.tones.size() > 3;
        for (std::size_t i = 0; seventhChord_ && i < std::min(chord.tones.size(), kMostTones);
             ++i) {
            if (RoleOf(chord, chord.tones[i]) != ToneRole::Root) unmissed_ |= leaveOut & (1u << i);
        }
    }

    void FillCandidates() {
        const int top = low_ == 0 ? 0 : std::min(low_ + span_ - 1, highest_);
        lastLowString_ = low_ == 0 ? kMaxStrings : -1;
        for (int s = 0; s < strings_; ++s) {
            auto& list = candidates_[static_cast<std::size_t>(s)];
            int& count = candidateCount_[static_cast<std::size_t>(s)];
            count = 0;
            list[static_cast<std::size_t>(count++)] = -1;
            if ((allowed_ & Bit(PitchClassOf(PitchAt(s, 0)))) != 0) {
                list[static_cast<std::size_t>(count++)] = 0;
            }
            for (int f = std::max(low_, 1); low_ > 0 && f <= top; ++f) {
                if ((allowed_ & Bit(PitchClassOf(PitchAt(s, f)))) != 0) {
                    list[static_cast<std::size_t>(count++)] = f;
                    if (f == low_) lastLowString_ = s;
                }
            }
        }
    }

    void Visit(int s, unsigned covered, int sounding, bool atLow) {
        if (s >= strings_ || s >= kMaxStrings) {
            Leaf(covered, sounding, atLow);
            return;
        }
        const int remaining = strings_ - s;
        if (CountBits(required_ & ~covered) > remaining) return;
        // Some string must still be able to take the window's lowest fret.
        if (!atLow && s > lastLowString_) return;
        if (minSounding_ - sounding > remaining) return;
        const auto slot = static_cast<std::size_t>(s);
        for (int k = 0; k < candidateCount_[slot]; ++k) {
            const int fret = candidates_[slot][static_cast<std::size_t>(k)];
            frets_[slot] = fret;
            if (fret < 0) {
                Visit(s + 1, covered, sounding, atLow);
            } else {
                Visit(s + 1, covered | Bit(PitchClassOf(PitchAt(s, fret))), sounding + 1,
                      atLow || fret == low_);
            }
        }
    }

    // Pitch class of the lowest sounding note; the lower string wins a tie.
    int BassPitchClass() const {
        int bass = -1;
        for (int s = 0; s < strings_; ++s) {
            const int fret = frets_[static_cast<std::size_t>(s)];
            if (fret >= 0 && (bass < 0 || PitchAt(s, fret) < bass)) bass = PitchAt(s, fret);
        }
        return PitchClassOf(bass);
    }

    BassTone BassRole(int bass) const {
        if (chord_.bass >= 0) return BassTone::Asked;
        if (reentrant_) return BassTone::Unheard;
        if (bass == PitchClassOf(chord_.root)) return BassTone::Root;
        if (bass == PitchClassOf(chord_.root + kPerfectFifth)) return BassTone::Fifth;
        return BassTone::Other;
    }

    void Leaf(unsigned covered, int sounding, bool atLow) {
        if ((low_ > 0 && !atLow) || (required_ & ~covered) != 0 || sounding < minSounding_) return;
        const auto strings = static_cast<std::size_t>(strings_);
        const std::span<const int> frets(frets_.data(), strings);
        const int bass = BassPitchClass();
        if (chord_.bass >= 0 && bass != chord_.bass) return;
        const std::optional<HandFingering>& fingering = FingeringOf(frets);
        if (!fingering) return;
        const FingerCount fingers = CountFingers(frets);

        Voicing voicing;
        voicing.frets.fill(-1);
        voicing.stringCount = static_cast<std::int8_t>(strings_);
        int highestFretted = 0;
        for (int s = 0; s < strings_; ++s) {
            const auto slot = static_cast<std::size_t>(s);
            const int fret = frets_[slot];
            if (fret >= 0) {
                voicing.frets[slot] = static_cast<std::int8_t>(fret + capo_);
                pitches_[slot] = PitchAt(s, fret);
                gripRoles_[slot] = roles_[static_cast<std::size_t>(PitchClassOf(pitches_[slot]))];
            }
            highestFretted = std::max(highestFretted, fret);
        }
        for (std::size_t i = 0; i < std::min(chord_.tones.size(), kMostTones); ++i) {
            const int pitchClass = PitchClassOf(chord_.root + chord_.tones[i].semitones);
            if ((covered & Bit(pitchClass)) == 0)
                voicing.missing |= static_cast<std::uint16_t>(1u << i);
        }
        voicing.fingers = static_cast<std::int8_t>(fingers.fingers);
        voicing.fingering = *fingering;
        voicing.span = static_cast<std::int8_t>(low_ == 0 ? 0 : highestFretted - low_ + 1);
        voicing.lowestFret = static_cast<std::int8_t>(low_ + capo_);
        const GripFacts facts{frets,
                              {pitches_.data(), strings},
                              {gripRoles_.data(), strings},
                              BassRole(bass),
                              static_cast<int>(chord_.tones.size()),
                              seventhChord_,
                              CountBits(voicing.missing & ~unmissed_),
                              fingers};
        voicing.cost = CostOfGrip(facts).Total();
        found_.push_back(voicing);
    }

    // A hand holds a shape wherever it lies on the neck and whatever the
    // chord: the fingerings are kept by shape (frets above the lowest
    // fretted, opens, mutes) for the thread's life, since the same shapes
    // recur at every position and in every chord (a few thousand at most).
    const std::optional<HandFingering>& FingeringOf(std::span<const int> frets) {
        int lowest = 0;
        for (int f : frets)
            if (f > 0) lowest = lowest == 0 ? f : std::min(lowest, f);
        std::uint32_t key = 0;
        for (int f : frets) {
            const int code = f < 0 ? 0 : f == 0 ? 1 : 2 + f - lowest;
            key = key * kShapeCodes + static_cast<std::uint32_t>(code);
        }
        thread_local std::array<std::unordered_map<std::uint32_t, std::optional<HandFingering>>, 2>
            known;
        auto& shapes = known[hand_.thumb ? 1 : 0];
        const auto found = shapes.find(key);
        if (found != shapes.end()) return found->second;
        return shapes.emplace(key, FingerGrip(frets, hand_)).first->second;
    }

    static constexpr std::uint32_t kShapeCodes = 2 + kMaxVoicingSpan + 1;

    const VoicingChord& chord_;
    int span_;
    int capo_;
    HandOptions hand_;
    int strings_ = 0;
    int highest_ = 0;
    int minSounding_ = 0;
    int low_ = 0;
    int lastLowString_ = 0;  // the highest string that can take the fret low_
    unsigned allowed_ = 0;
    unsigned required_ = 0;
    unsigned unmissed_ = 0;  // bit i: the chord's tone i may go without cost
    bool seventhChord_ = false;
    bool reentrant_ = false;
    std::array<ToneRole, kPitchClasses> roles_{};  // by pitch class
    std::array<int, kMaxStrings> pitches_{};       // of the grip at the leaf
    std::array<ToneRole, kMaxStrings> gripRoles_{};
    std::array<int, kMaxStrings> open_{};
    std::array<int, kMaxStrings> frets_{};
    std::array<std::array<int, kMaxVoicingSpan + 2>, kMaxStrings> candidates_{};
    std::array<int, kMaxStrings> candidateCount_{};
    std::vector<Voicing> found_;
};

}  // namespace

unsigned TonesThatMayBeLeftOut(const VoicingChord& chord, int stringCount) {
    if (chord.tones.size() <= 2) return 0;
    const bool hasEleventh = HasDegree(chord, 11);
    const bool hasThirteenth = HasDegree(chord, 13);
    const bool tooManyNotes = NoteCount(chord) > stringCount;
    unsigned mask = 0;
    for (std::size_t i = 0; i < std::min(chord.tones.size(), kMostTones); ++i) {
        const ChordTone& tone = chord.tones[i];
        const Degree degree = ReadDegree(tone.name);
        const bool isBass = PitchClassOf(chord.root + tone.semitones) == chord.bass;
        bool mayGo = false;
        if (!degree.plain || isBass) continue;
        if (degree.number == 5 || degree.number == 12) mayGo = true;
        if (degree.number == 9) mayGo = hasEleventh || hasThirteenth;
        if (degree.number == 11) mayGo = hasThirteenth;
        if (degree.number == 1) mayGo = tooManyNotes;
        if (mayGo) mask |= 1u << i;
    }
    return mask;
}

std::vector<Voicing> FindVoicings(const VoicingNeck& neck, const VoicingChord& chord, int span,
                                  const HandOptions& hand) {
    GripSearch search(neck, chord, std::clamp(span, kMinVoicingSpan, kMaxVoicingSpan), hand);
    std::vector<Voicing> voicings = search.Run();
    RankVoicings(voicings);
    return voicings;
}

std::string VoicingFretsText(const Voicing& voicing) {
    constexpr int kSingleDigitFrets = 9;
    const auto end = voicing.frets.begin() + std::clamp(voicing.stringCount, 0, kMaxStrings);
    const bool apart =
        std::any_of(voicing.frets.begin(), end, [](int f) { return f > kSingleDigitFrets; });
    std::string text;
    for (auto fret = voicing.frets.begin(); fret != end; ++fret) {
        if (apart && !text.empty()) text += ' ';
        text += *fret < 0 ? std::string("x") : std::to_string(*fret);
    }
    return text;
}

std::vector<std::string> MissingToneNames(const Voicing& voicing, const VoicingChord& chord) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::min(chord.tones.size(), kMostTones); ++i) {
        if ((voicing.missing & (1u << i)) != 0) names.push_back(chord.tones[i].name);
    }
    return names;
}

}  // namespace tavlo
