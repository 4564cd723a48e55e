// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/instruments_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "base/line_error.h"
#include "base/number_text.h"
#include "base/pattern.h"
#include "base/token_feed.h"
#include "base/token_number.h"
#include "library/library_names.h"

namespace tavlo {

namespace {

// The table keeps one slot free after the last instrument and after the last
// tuning of each instrument: the empty line that closes each list is read
// into it.
constexpr int kUsableInstruments = kMaxInstruments - 1;
constexpr int kUsableTunings = kMaxTunings - 1;
constexpr int kMaxNote = 11;

enum class Reading { Ignore, InstrumentName, StringCount, FretCount, Dot, TuningName, Note };

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (LowerAscii(a[k]) != LowerAscii(b[k])) return false;
    }
    return true;
}

class InstrumentsParser {
  public:
    explicit InstrumentsParser(InstrumentLibrary& library) : lib_(library) {}

    bool SawInstruments() const { return sawInstruments_; }

    void Header(const std::string& token) {
        if (MatchesPattern(token, "[[]Instruments]")) {
            i_ = 0;
            reading_ = Reading::InstrumentName;
            sawInstruments_ = true;
            return;
        }
        // A tuning section. Its name is compared literally, so an instrument
        // named "C#-tuned" or "Lute [8]" finds its own tunings; a section
        // that names no instrument in use is skipped.
        std::string_view name = token.size() >= 2
                                    ? std::string_view(token).substr(1, token.size() - 2)
                                    : std::string_view();
        reading_ = Reading::Ignore;
        const int k = SectionOwner(name);
        if (k < 0) return;
        sectionRead_[static_cast<std::size_t>(k)] = true;
        i_ = k;
        t_ = 0;
        k_ = 0;
        Slot(k).TuningCount = 0;
        reading_ = Reading::TuningName;
    }

    // Takes one data token; returns what is wrong with it, or nothing.
    std::optional<std::string> Data(const std::string& token, int line) {
        line_ = line;
        switch (reading_) {
            case Reading::Ignore:
                return std::nullopt;
            case Reading::InstrumentName:
                // Its tuning section would read as this file's own header.
                if (!token.empty()) {
                    if (auto fault = InstrumentNameFault(token)) return LineError(line_, *fault);
                }
                Slot(i_).Name = token;
                k_ = 0;
                reading_ = Reading::StringCount;
                return std::nullopt;
            case Reading::StringCount:
                reading_ = Reading::FretCount;
                return Number(token, 3, kMaxStrings, "a string count", Slot(i_).StringCount);
            case Reading::FretCount:
                reading_ = Reading::Dot;
                return Number(token, 1, kMaxFrets, "a fret count", Slot(i_).FretCount);
            case Reading::Dot:
                return Dot(token);
            case Reading::TuningName:
                Slot(i_).Tunings[static_cast<std::size_t>(t_)].Name = token;
                reading_ = Reading::Note;
                return std::nullopt;
            case Reading::Note:
                return Note(token);
        }
        return std::nullopt;
    }

  private:
    std::optional<std::string> Dot(const std::string& token) {
        auto& dot = Slot(i_).Dots[static_cast<std::size_t>(k_)];
        if (auto error = Number(token, -32768, 32767, "a dot flag", dot)) return error;
        if (k_ < kStoredDots - 1) {
            ++k_;
            return std::nullopt;
        }
        if (i_ + 1 > kUsableInstruments) {
            return LineError(line_,
                             "more than " + std::to_string(kUsableInstruments) + " instruments");
        }
        lib_.InstrumentCount = ++i_;
        k_ = 0;
        reading_ = Reading::InstrumentName;
        return std::nullopt;
    }

    std::optional<std::string> Note(const std::string& token) {
        Instrument& instrument = Slot(i_);
        auto& note = instrument.Tunings[static_cast<std::size_t>(t_)].Notes;
        if (auto error = Number(token, 0, kMaxNote, "a note (0 to 11)",
                                note[static_cast<std::size_t>(k_)])) {
            return error;
        }
        if (k_ < kMaxStrings - 1) {
            ++k_;
            return std::nullopt;
        }
        if (t_ + 1 > kUsableTunings) {
            return LineError(line_, "more than " + std::to_string(kUsableTunings) +
                                        " tunings for " + instrument.Name);
        }
        instrument.TuningCount = ++t_;
        k_ = 0;
        reading_ = Reading::TuningName;
        return std::nullopt;
    }

    std::optional<std::string> Number(const std::string& token, int low, int high,
                                      const std::string& what, int& target) const {
        std::optional<int> value = TokenNumber(token);
        if (!value) return LineError(line_, "number out of range: \"" + token + "\"");
        if (*value < low || *value > high) {
            return LineError(line_, "expected " + what + " from " + std::to_string(low) + " to " +
                                        std::to_string(high) + ", found \"" + token + "\"");
        }
        target = *value;
        return std::nullopt;
    }

    // The instrument a tuning section belongs to: the first of that name whose
    // section has not been read yet, so that two instruments of one name each
    // get their own tunings back, as they were saved; a further section for
    // the same instrument replaces its tunings. -1 when no instrument in use
    // has the name.
    int SectionOwner(std::string_view name) const {
        int first = -1;
        for (int k = 0; k < lib_.InstrumentCount; ++k) {
            if (!EqualIgnoringCase(lib_.Instruments[static_cast<std::size_t>(k)].Name, name)) {
                continue;
            }
            if (!sectionRead_[static_cast<std::size_t>(k)]) return k;
            if (first < 0) first = k;
        }
        return first;
    }

    Instrument& Slot(int index) { return lib_.Instruments[static_cast<std::size_t>(index)]; }

    InstrumentLibrary& lib_;
    Reading reading_ = Reading::Ignore;
    int i_ = 0;  // instrument slot
    int t_ = 0;  // tuning slot
    int k_ = 0;  // dot or string
    int line_ = 1;
    bool sawInstruments_ = false;
    std::array<bool, kMaxInstruments> sectionRead_{};
};

}  // namespace

std::optional<std::string> ParseInstrumentsText(std::string_view text, InstrumentLibrary& library) {
    // Read into a fresh table first: a refused text must leave the library
    // exactly as it was, not half replaced.
    auto fresh = std::make_unique<InstrumentLibrary>();
    fresh->CurrentInstrument = library.CurrentInstrument;
    fresh->CurrentTuning = library.CurrentTuning;
    fresh->CurrentCapo = library.CurrentCapo;

    InstrumentsParser parser(*fresh);
    if (auto error = FeedTokens(text, parser)) return error;
    // Whatever else it holds, a file without this line holds no instruments.
    if (!parser.SawInstruments()) return "no [Instruments] line: not an instruments file";
    library = std::move(*fresh);
    return std::nullopt;
}

std::string FormatInstrumentsText(const InstrumentLibrary& library) {
    const std::string lineEnd = "\r\n";
    std::string text = "[Instruments]" + lineEnd;
    auto instruments = std::span(library.Instruments)
                           .first(static_cast<std::size_t>(
                               std::clamp(library.InstrumentCount, 0, kMaxInstruments)));
    for (const Instrument& instrument : instruments) {
        text += TokenText(instrument.Name) + '\t' + NumberText(instrument.StringCount) + '\t' +
                NumberText(instrument.FretCount);
        for (int k = 0; k < kStoredDots; ++k) {
            text += '\t' + NumberText(instrument.Dots[static_cast<std::size_t>(k)]);
        }
        text += lineEnd;
    }
    text += lineEnd;
    for (const Instrument& instrument : instruments) {
        text += '[' + TokenText(instrument.Name) + ']' + lineEnd;
        for (int t = 0; t < std::min(instrument.TuningCount, kMaxTunings); ++t) {
            const Tuning& tuning = instrument.Tunings[static_cast<std::size_t>(t)];
            text += TokenText(tuning.Name);
            for (int s = 0; s < kMaxStrings; ++s) {
                text += '\t' + NumberText(tuning.Notes[static_cast<std::size_t>(s)]);
            }
            text += lineEnd;
        }
        text += lineEnd;
    }
    return text + "[End]" + lineEnd;
}

}  // namespace tavlo
