// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spelled note name ("C", "F#", "Ebb", "?") held in place. Every click
// names each played string and each tone of the chord found; a std::string
// copy branches on the name's length, one letter or more, and the processor
// cannot guess which, where this copies as one machine word.

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace tavlo {

class NoteText {
  public:
    // A letter with up to six accidentals: room to spare over the longest
    // spelling the note table holds, a letter with two.
    static constexpr std::size_t kCapacity = 7;

    NoteText() = default;
    // A text longer than any note name is no note name and reads "?".
    NoteText(std::string_view text) { Assign(text); }
    NoteText(const std::string& text) { Assign(text); }
    NoteText(const char* text) { Assign(text); }

    std::string_view view() const { return {letters_.data(), size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void clear() { *this = NoteText(); }

    // The unused letters stay zero, so whole values compare.
    friend bool operator==(const NoteText&, const NoteText&) = default;
    friend bool operator==(const NoteText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const NoteText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const NoteText& a, const char* b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const NoteText& text) {
        return out << text.view();
    }

  private:
    void Assign(std::string_view text) {
        if (text.size() > kCapacity) text = "?";
        for (std::size_t k = 0; k < text.size(); ++k) letters_[k] = text[k];
        size_ = static_cast<unsigned char>(text.size());
    }

    std::array<char, kCapacity> letters_{};
    unsigned char size_ = 0;
};

}  // namespace tavlo
