// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/chords_text.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/line_error.h"
#include "base/pattern.h"
#include "base/token_feed.h"
#include "library/chord_sort.h"
#include "library/interval_names.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

// One slot stays free after the last chord type and after the last mode: the
// empty line that closes each list is read into it.
constexpr int kUsableChords = kMaxChords - 1;
constexpr int kUsableModes = kMaxModes - 1;
// A mode line holds a tag, a name and exactly this many interval fields.
constexpr int kModeSlots = 12;

// Which field the next data token fills. Reading starts as Ignore, so tokens before the first
// header are dropped.
enum class Reading {
    Ignore,
    ChordName,
    ChordDescription,
    ChordInterval,
    ModeTag,
    ModeName,
    ModeInterval
};

// FeedTokens drives this parser with Header and Data calls. Data tokens fill the current slot
// field by field, and a slot is counted only once its last interval arrives.
class ChordsParser {
  public:
    explicit ChordsParser(ChordLibrary& library) : lib_(library) {}

    bool SawChords() const { return sawChords_; }

    // The line on which each chord type and mode begins, for error reports.
    int ChordLine(int c) const { return chordLines_[static_cast<std::size_t>(c)]; }
    int ModeLine(int m) const { return modeLines_[static_cast<std::size_t>(m)]; }

    // A second "[Chords]" or "[Modes]" restarts its list at slot 0. Any other header, "[End]"
    // included, leaves the reading state as it was.
    void Header(const std::string& token) {
        if (MatchesPattern(token, "[[]Chords]")) {
            c_ = 0;
            k_ = 0;
            reading_ = Reading::ChordName;
            sawChords_ = true;
        } else if (MatchesPattern(token, "[[]Modes]")) {
            m_ = 0;
            k_ = 0;
            reading_ = Reading::ModeTag;
        }
    }

    // Takes one data token; returns what is wrong with it, or nothing.
    std::optional<std::string> Data(const std::string& token, int line) {
        // The line is kept for the errors raised in ChordInterval and ModeInterval, and so that
        // each slot remembers where it began.
        line_ = line;
        switch (reading_) {
            case Reading::Ignore:
                break;
            case Reading::ChordName:
                Chord().Name = token;
                // Records the line where the type begins; DeriveAll quotes it when an interval of
                // this type is refused.
                chordLines_[static_cast<std::size_t>(c_)] = line_;
                reading_ = Reading::ChordDescription;
                break;
            case Reading::ChordDescription:
                Chord().Description = token;
                reading_ = Reading::ChordInterval;
                break;
            case Reading::ChordInterval:
                return ChordInterval(token);
            case Reading::ModeTag:
                ModeSlot().Tag = token;
                modeLines_[static_cast<std::size_t>(m_)] = line_;
                reading_ = Reading::ModeName;
                break;
            case Reading::ModeName:
                ModeSlot().Name = token;
                reading_ = Reading::ModeInterval;
                break;
            case Reading::ModeInterval:
                return ModeInterval(token);
        }
        return std::nullopt;
    }

  private:
    // The final interval of kChordSlots completes the type. A type whose last field never arrives
    // is never counted, so a half-filled slot stays outside ChordCount.
    std::optional<std::string> ChordInterval(const std::string& token) {
        Chord().Intervals[static_cast<std::size_t>(k_)] = token;
        if (k_ < kChordSlots - 1) {
            ++k_;
            return std::nullopt;
        }
        // This refuses the type that would raise the count past kUsableChords, before c_ moves on.
        // Without the check, c_ would point past the reserved free slot, and the next tokens would
        // be written beyond the table.
        if (c_ + 1 > kUsableChords) {
            return LineError(line_, "more than " + std::to_string(kUsableChords) + " chord types");
        }
        lib_.ChordCount = ++c_;
        k_ = 0;
        reading_ = Reading::ChordName;
        return std::nullopt;
    }

    std::optional<std::string> ModeInterval(const std::string& token) {
        ModeSlot().Intervals[static_cast<std::size_t>(k_)] = token;
        if (k_ < kModeSlots - 1) {
            ++k_;
            return std::nullopt;
        }
        if (m_ + 1 > kUsableModes) {
            return LineError(line_, "more than " + std::to_string(kUsableModes) + " modes");
        }
        // As with chord types, ModeCount rises only when the twelfth interval completes the mode.
        lib_.ModeCount = ++m_;
        k_ = 0;
        reading_ = Reading::ModeTag;
        return std::nullopt;
    }

    // Both index with the current counters; the limit checks above keep them inside the tables.
    ChordRecord& Chord() { return lib_.Chords[static_cast<std::size_t>(c_)]; }
    Mode& ModeSlot() { return lib_.Modes[static_cast<std::size_t>(m_)]; }

    ChordLibrary& lib_;
    Reading reading_ = Reading::Ignore;
    int c_ = 0;
    int m_ = 0;
    int k_ = 0;
    int line_ = 1;
    bool sawChords_ = false;
    // Both arrays are sized like the tables, so the free slot after the last entry has a line of
    // its own.
    std::array<int, kMaxChords> chordLines_{};
    std::array<int, kMaxModes> modeLines_{};
};

std::string BadInterval(int line, const std::string& owner, const std::string& interval) {
    return LineError(line, "\"" + interval + "\" in " + owner + " is no interval name");
}

// Each counted chord type is derived first, then every non-empty interval must both map to
// semitones and be a known name. Modes get -1 for empty slots. Checking stops at the first
// refusal, which names the line where that type or mode began.
std::optional<std::string> DeriveAll(ChordLibrary& lib, const ChordsParser& parser) {
    for (int c = 0; c < lib.ChordCount; ++c) {
        DeriveChordType(lib, c);
        const ChordRecord& chord = lib.Chords[static_cast<std::size_t>(c)];
        for (std::size_t k = 0; k < kChordSlots; ++k) {
            if (!chord.Intervals[k].empty() &&
                (chord.Semitones[k] < 0 || !IsKnownIntervalName(chord.Intervals[k]))) {
                return BadInterval(parser.ChordLine(c), "chord type \"" + chord.Name + "\"",
                                   chord.Intervals[k]);
            }
        }
    }
    for (int m = 0; m < lib.ModeCount; ++m) {
        Mode& mode = lib.Modes[static_cast<std::size_t>(m)];
        for (std::size_t k = 0; k < kModeSlots; ++k) {
            mode.Semitones[k] =
                mode.Intervals[k].empty() ? -1 : LookupIntervalSemitones(mode.Intervals[k]);
            if (!mode.Intervals[k].empty() &&
                (mode.Semitones[k] < 0 || !IsKnownIntervalName(mode.Intervals[k]))) {
                return BadInterval(parser.ModeLine(m), "mode \"" + mode.Name + "\"",
                                   mode.Intervals[k]);
            }
        }
    }
    return std::nullopt;
}

template <std::size_t N>
std::string Fields(const std::array<std::string, N>& texts, std::size_t count) {
    std::string line;
    // Every field is preceded by a tab, so the result is appended directly after the fields before
    // it.
    for (std::size_t k = 0; k < count; ++k) line += '\t' + TokenText(texts[k]);
    return line;
}

}  // namespace

std::optional<std::string> ParseChordsText(std::string_view text, ChordLibrary& library) {
    // Read into a fresh table first: a refused text must leave the library
    // exactly as it was, not half replaced.
    auto fresh = std::make_unique<ChordLibrary>();
    // The parser fills only the fresh table; `library` is replaced by a move only after every
    // check has passed.
    ChordsParser parser(*fresh);
    if (auto error = FeedTokens(text, parser)) return error;
    // Whatever else it holds, a file without this line holds no chord types.
    if (!parser.SawChords()) return "no [Chords] line: not a chords file";
    if (auto error = DeriveAll(*fresh, parser)) return error;
    library = std::move(*fresh);
    return std::nullopt;
}

std::string FormatChordsText(const ChordLibrary& library) {
    // Lines end in CR LF.
    const std::string lineEnd = "\r\n";
    std::string text = "[Chords]" + lineEnd;
    // The clamp keeps a negative or oversized count from indexing outside the tables.
    for (int c = 0; c < std::clamp(library.ChordCount, 0, kMaxChords); ++c) {
        const ChordRecord& chord = library.Chords[static_cast<std::size_t>(c)];
        text += TokenText(chord.Name) + '\t' + TokenText(chord.Description) +
                Fields(chord.Intervals, kChordSlots) + lineEnd;
    }
    // The empty line closes the chord list. The parser reads it into the free slot, which the
    // count leaves out.
    text += lineEnd + "[Modes]" + lineEnd;
    for (int m = 0; m < std::clamp(library.ModeCount, 0, kMaxModes); ++m) {
        const Mode& mode = library.Modes[static_cast<std::size_t>(m)];
        text += TokenText(mode.Tag) + '\t' + TokenText(mode.Name) +
                Fields(mode.Intervals, kModeSlots) + lineEnd;
    }
    return text + lineEnd + "[End]" + lineEnd;
}

}  // namespace tavlo
