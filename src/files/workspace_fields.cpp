// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/workspace_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tavlo {

namespace {

bool IsBlank(char c) {
    // Only space and tab count as blanks; other whitespace stays part of a field.
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        // This folds A to Z by adding 32; other bytes compare as they are.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

}  // namespace

WorkspaceReader::WorkspaceReader(std::string_view text, bool store) : text_(text), store_(store) {}

// A quoted text runs to its closing quote (so it may hold commas); whatever
// follows it up to the separator is ignored. A line end after the last value
// starts no further field, a comma does.
std::optional<WorkspaceReader::Field> WorkspaceReader::ReadField() {
    Field field;
    // The line is taken before reading, so a quoted text that spans lines reports the line where
    // it starts.
    field.line = fileLine_;
    if (pos_ >= text_.size()) {
        // At the end of the text, a trailing comma yields one more empty field. "1," reads "1",
        // then "", then nothing; "1\n" reads "1", then nothing.
        if (!fieldAfterComma_) return std::nullopt;
        fieldAfterComma_ = false;
        return field;
    }
    auto atSeparator = [this] {
        return pos_ >= text_.size() || text_[pos_] == ',' || IsLineEnd(text_[pos_]);
    };
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        // With no closing quote, close becomes the text's size and the field runs to the end.
        std::size_t close = std::min(text_.find('"', pos_ + 1), text_.size());
        field.text = text_.substr(pos_ + 1, close - pos_ - 1);
        field.quoted = true;
        // Line breaks inside quotes still advance the text's line counter.
        fileLine_ += static_cast<int>(std::count(field.text.begin(), field.text.end(), '\n'));
        pos_ = std::min(close + 1, text_.size());
        while (!atSeparator()) ++pos_;
    } else {
        std::size_t start = pos_;
        while (!atSeparator()) ++pos_;
        // An unquoted field loses its surrounding blanks: " 12 " becomes "12", and nothing between
        // two commas becomes "".
        field.text = Trim(text_.substr(start, pos_ - start));
    }
    fieldAfterComma_ = false;
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        fieldAfterComma_ = true;
    } else if (pos_ < text_.size()) {
        // CR LF is taken as one line end; a lone CR or LF is also one.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++fileLine_;
    }
    return field;
}

void WorkspaceReader::Fail(int line, const std::string& what) {
    // Only the first failure is kept; later ones would describe the aftermath of it.
    if (!error_) error_ = "line " + std::to_string(line) + ": " + what;
}

const WorkspaceReader::Field* WorkspaceReader::Next(const char* expected) {
    if (error_) return nullptr;
    std::optional<Field> field = ReadField();
    if (!field) {
        // This reports line_, the line counted by EndLine, because no field carries a line here.
        // The other messages use the field's line in the text.
        Fail(line_, std::string("expected ") + expected + ", found the end of the file");
        return nullptr;
    }
    // current_ is reused, so the returned pointer holds only until the next call.
    current_ = std::move(*field);
    return &current_;
}

// Numbers are read with "." as the decimal separator, never by the locale.
std::optional<double> WorkspaceReader::Number(const Field& field, const char* expected) {
    std::string_view text = field.text;
    // One '+' is stripped because from_chars refuses it.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A quoted field is never a number, so "\"12\"" fails here, and so does trailing text as in
    // "12abc".
    if (field.quoted || text.empty() || end != text.data() + text.size() ||
        ec == std::errc::invalid_argument) {
        Fail(field.line, std::string("expected ") + expected + ", found \"" + field.text + "\"");
        return std::nullopt;
    }
    // A text like "1e400" parses but does not fit a double.
    if (ec == std::errc::result_out_of_range) {
        Fail(field.line, "number out of range: " + field.text);
        return std::nullopt;
    }
    // from_chars also takes "nan" and "inf"; neither is a value any setting
    // can have, so they are of the wrong type like any other text.
    if (!std::isfinite(value)) {
        Fail(field.line, std::string("expected ") + expected + ", found \"" + field.text + "\"");
        return std::nullopt;
    }
    return value;
}

// Whole numbers may be written with a fraction; they are rounded as the
// numbers of the library files are, halves to the even neighbour.
void WorkspaceReader::WholeNumber(int& value, double low, double high) {
    const Field* field = Next("a number");
    if (!field) return;
    std::optional<double> number = Number(*field, "a number");
    if (!number) return;
    // In the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(*number);
    // The range test runs after rounding. For Integer, 32767.4 rounds to 32767 and passes, while
    // 32767.5 rounds to 32768 and fails.
    if (!(rounded >= low && rounded <= high)) {
        Fail(field->line, "number out of range: " + field->text);
        return;
    }
    Store(value, static_cast<int>(rounded));
}

void WorkspaceReader::Integer(int& value) {
    // The range of a signed 16-bit value.
    WholeNumber(value, -32768.0, 32767.0);
}

void WorkspaceReader::Long(int& value) {
    // The range of a signed 32-bit value; both bounds are exact as doubles.
    WholeNumber(value, -2147483648.0, 2147483647.0);
}

void WorkspaceReader::Single(float& value) {
    const Field* field = Next("a number");
    if (!field) return;
    std::optional<double> number = Number(*field, "a number");
    if (!number) return;
    // Anything beyond the largest float, such as 1e39, fails. Smaller values are only rounded to
    // float precision.
    if (std::fabs(*number) > std::numeric_limits<float>::max()) {
        Fail(field->line, "number out of range: " + field->text);
        return;
    }
    Store(value, static_cast<float>(*number));
}

void WorkspaceReader::Boolean(bool& value) {
    const Field* field = Next("#TRUE# or #FALSE#");
    if (!field) return;
    // The words count only unquoted and in any case. Otherwise any nonzero number, -1 included, is
    // true. A quoted "#TRUE#" fails in Number with this expectation.
    if (!field->quoted && EqualIgnoringCase(field->text, "#TRUE#")) {
        Store(value, true);
    } else if (!field->quoted && EqualIgnoringCase(field->text, "#FALSE#")) {
        Store(value, false);
    } else if (std::optional<double> number = Number(*field, "#TRUE# or #FALSE#")) {
        Store(value, *number != 0.0);
    }
}

void WorkspaceReader::Unused() {
    // The value is still consumed, and this fails at the end of the file like any other read.
    Next("a value");
}

void WorkspaceWriter::Single(float value) {
    // Fixed notation never uses an exponent, so a large float writes out all its digits. Should
    // the buffer still fail, "0" is written.
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    Put(ec == std::errc() ? std::string(buffer.data(), end) : std::string("0"));
}

void WorkspaceWriter::Put(const std::string& value) {
    // A comma goes only between the values of one line, never before a line's first value.
    if (lineStarted_) text_ += ',';
    text_ += value;
    lineStarted_ = true;
}

void WorkspaceWriter::EndLine() {
    // A line holding only Unused values is empty. The reader reads an empty line as one empty
    // field, which its Unused consumes.
    text_ += "\r\n";
    lineStarted_ = false;
}

}  // namespace tavlo
