// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value syntax of the workspace file: comma-separated values in the
// style of a data export, "#TRUE#"/"#FALSE#" for Booleans and "." as the
// decimal separator whatever the system's locale.

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

// Reads values in order. Fields are separated by commas and line ends (CR LF,
// LF or CR) alike, so only the order of the values matters. After the first
// failure every further call does nothing and Error() describes it.
class WorkspaceReader {
  public:
    // The text must outlive the reader. A reader that does not store only
    // checks the text: it reads every value and keeps none.
    explicit WorkspaceReader(std::string_view text, bool store = true);

    void Integer(int& value);  // 16 bits
    void Long(int& value);     // 32 bits
    void Single(float& value);
    void Boolean(bool& value);  // "#TRUE#", "#FALSE#" or a number, 0 = False
    void Unused();              // any one value (also a quoted text), thrown away
    void EndLine() { ++line_; }

    const std::optional<std::string>& Error() const { return error_; }

  private:
    struct Field {
        std::string text;  // blanks around it removed, quotes too
        bool quoted = false;
        int line = 0;
    };

    std::optional<Field> ReadField();
    const Field* Next(const char* expected);
    std::optional<double> Number(const Field& field, const char* expected);
    template <class T>
    void Store(T& target, T value) {
        if (store_) target = value;
    }
    void WholeNumber(int& value, double low, double high);
    void Fail(int line, const std::string& what);

    std::string_view text_;
    bool store_;
    std::size_t pos_ = 0;
    int fileLine_ = 1;  // the line in the text at pos_
    bool fieldAfterComma_ = false;
    Field current_;
    int line_ = 1;  // the line the next value belongs on
    std::optional<std::string> error_;
};

// Writes values in order, with "," between the values of one line.
class WorkspaceWriter {
  public:
    void Integer(int value) { Put(std::to_string(value)); }
    void Long(int value) { Put(std::to_string(value)); }
    void Single(float value);  // shortest form that reads back the same: "1200", "12.5"
    void Boolean(bool value) { Put(value ? "#TRUE#" : "#FALSE#"); }
    void Unused() {}  // written as nothing: an empty line
    void EndLine();

    const std::string& Text() const { return text_; }

  private:
    void Put(const std::string& value);

    std::string text_;
    bool lineStarted_ = false;
};

}  // namespace tavlo
