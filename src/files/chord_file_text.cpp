// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/chord_file_text.h"

#include <optional>
#include <vector>

#include "base/line_error.h"
#include "base/number_text.h"
#include "base/pattern.h"
#include "base/token_number.h"
#include "base/token_reader.h"

namespace tavlo {

namespace {

using Fields = std::vector<std::string_view>;

// The lines of the text, one at a time. A line ends at CR LF, LF or CR; a
// line end at the very end of the text starts no further line.
class LineFeed {
  public:
    explicit LineFeed(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    int Line() const { return line_; }  // the number of the line read last

    std::string_view Next() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        std::string_view line = text_.substr(start, pos_ - start);
        if (pos_ < text_.size()) {
            if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
            ++pos_;
        }
        ++line_;
        return line;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

Fields SplitFields(std::string_view line) {
    Fields fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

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

enum class Section { None, Chord, Instrument, Tuning };

Section SectionOf(std::string_view line) {
    if (MatchesPattern(line, "[[]Chord]*")) return Section::Chord;
    if (MatchesPattern(line, "[[]Instrument]*")) return Section::Instrument;
    if (MatchesPattern(line, "[[]Tuning]*")) return Section::Tuning;
    return Section::None;
}

using Error = std::optional<std::string>;

// Reads one number field; nothing when it lies beyond 16 bits.
Error Number(std::string_view field, int& target) {
    std::optional<int> value = TokenNumber(field);
    if (!value) return "number out of range: \"" + std::string(field) + "\"";
    target = *value;
    return std::nullopt;
}

// The interval, fret and note lines hold six fields at most.
Error CheckSix(const Fields& fields, std::size_t from, const char* what) {
    if (fields.size() - from > static_cast<std::size_t>(kChordFileSlots)) {
        return std::string("more than six ") + what;
    }
    return std::nullopt;
}

Error SixNumbers(const Fields& fields, std::size_t from, const char* what,
                 std::array<int, 7>& target) {
    if (auto error = CheckSix(fields, from, what)) return error;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
        target[k] = -1;
        if (from + k < fields.size()) {
            if (auto error = Number(fields[from + k], target[k])) return error;
        }
    }
    return std::nullopt;
}

// One pass through a section: its lines in order, each field stored where
// the line's place in the section says. A line that ends before the name
// line (or the chord's type line) is complete leaves the rest to the next.
class SectionReader {
  public:
    SectionReader(Section section, ChordFileRecord& record) : section_(section), r_(record) {}

    Error Take(const Fields& fields) {
        switch (section_) {
            case Section::Chord:
                return ChordLine(fields);
            case Section::Instrument:
                return InstrumentLine(fields);
            case Section::Tuning:
                return TuningLine(fields);
            case Section::None:
                break;
        }
        return std::nullopt;
    }

  private:
    Error ChordLine(const Fields& fields) {
        switch (step_) {
            case 0:
                r_.ChordName = fields[0];
                step_ = 1;
                return std::nullopt;
            case 1:
                TypeLine(fields);
                return std::nullopt;
            case 2:
                step_ = 3;
                return IntervalLine(fields);
            case 3:
                step_ = 4;
                return SixNumbers(fields, 0, "frets", r_.Frets);
            default:
                r_.Description = fields[0];
                return std::nullopt;
        }
    }

    // Name and description of the chord type, maybe over two lines.
    void TypeLine(const Fields& fields) {
        constexpr int kTypeLineFields = 2;
        for (std::string_view field : fields) {
            if (filled_ == 0) r_.ChordTypeName = field;
            if (filled_ == 1) r_.ChordTypeDescription = field;
            if (++filled_ == kTypeLineFields) {
                step_ = 2;
                return;
            }
        }
    }

    Error IntervalLine(const Fields& fields) {
        if (auto error = CheckSix(fields, 0, "intervals")) return error;
        for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
            r_.Intervals[k] = k < fields.size() ? std::string(fields[k]) : std::string("-1");
        }
        return std::nullopt;
    }

    // Name, capo, strings and frets, maybe over several lines; every further
    // line sets the fret count again.
    Error InstrumentLine(const Fields& fields) {
        constexpr int kNameLineFields = 4;
        if (filled_ >= kNameLineFields) return Number(fields[0], r_.FretCount);
        for (std::string_view field : fields) {
            Error error;
            switch (filled_++) {
                case 0:
                    r_.InstrumentName = field;
                    break;
                case 1:
                    error = Number(field, r_.Capo);
                    break;
                case 2:
                    error = Number(field, r_.StringCount);
                    break;
                default:
                    error = Number(field, r_.FretCount);
                    break;
            }
            if (error) return error;
            if (filled_ == kNameLineFields) break;
        }
        return std::nullopt;
    }

    // The name and the notes; a name alone on its line leaves the notes to
    // the next line. Further lines are ignored.
    Error TuningLine(const Fields& fields) {
        switch (step_) {
            case 0:
                r_.TuningName = fields[0];
                if (fields.size() == 1) {
                    step_ = 1;
                    return std::nullopt;
                }
                step_ = 2;
                return SixNumbers(fields, 1, "tuning notes", r_.TuningNotes);
            case 1:
                step_ = 2;
                return SixNumbers(fields, 0, "tuning notes", r_.TuningNotes);
            default:
                return std::nullopt;
        }
    }

    Section section_;
    ChordFileRecord& r_;
    int step_ = 0;    // the line's place in the section
    int filled_ = 0;  // fields of a name line taken so far
};

template <std::size_t N>
std::string Joined(const std::array<std::string, N>& texts) {
    std::string line;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
        if (k > 0) line += '\t';
        line += TokenText(texts[k]);
    }
    return line;
}

std::string Joined(const std::array<int, 7>& numbers) {
    std::string line;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
        if (k > 0) line += '\t';
        line += NumberText(numbers[k]);
    }
    return line;
}

}  // namespace

ChordFileParseResult ParseChordFileText(std::string_view text, std::string_view header,
                                        ChordFileRecord& record) {
    LineFeed lines(text);
    std::string_view first = lines.Next();
    if (!EqualIgnoringCase(first, header)) return {ChordFileParse::NotChordFile, {}};
    ClearChordFileRecord(record);
    record.Header = first;

    std::string_view line;
    do {
        if (lines.AtEnd()) {
            return {ChordFileParse::Failed,
                    LineError(lines.Line(), "the file ends before its first section")};
        }
        line = lines.Next();
    } while (line.empty());

    while (!lines.AtEnd()) {
        Section section = SectionOf(line);
        if (section == Section::None) break;
        SectionReader reader(section, record);
        do {
            line = lines.Next();
            while (line.empty() && !lines.AtEnd()) line = lines.Next();
            // Empty only at the end of the file: the line that closes the
            // last section, which holds no field.
            if (line.empty()) break;
            if (MatchesPattern(line, "[[]*]*")) break;
            if (Error error = reader.Take(SplitFields(line))) {
                return {ChordFileParse::Failed, LineError(lines.Line(), *error)};
            }
        } while (!lines.AtEnd());
    }
    return {ChordFileParse::Ok, {}};
}

std::string FormatChordFileText(const ChordFileRecord& r) {
    const std::string end = "\r\n";
    std::string text;
    text += TokenText(r.Header) + end + end;
    text += "[Chord]" + end;
    text += TokenText(r.ChordName) + end;
    text += TokenText(r.ChordTypeName) + '\t' + TokenText(r.ChordTypeDescription) + end;
    text += Joined(r.Intervals) + end;
    text += Joined(r.Frets) + end;
    text += TokenText(r.Description) + end + end;
    text += "[Instrument]" + end;
    text += TokenText(r.InstrumentName) + '\t' + NumberText(r.Capo) + '\t' +
            NumberText(r.StringCount) + '\t' + NumberText(r.FretCount) + end + end;
    text += "[Tuning]" + end;
    text += TokenText(r.TuningName) + '\t' + Joined(r.TuningNotes) + end + end;
    return text;
}

}  // namespace tavlo
