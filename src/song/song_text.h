// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A song in ChordPro, the plain-text format of songbooks: lyric lines with
// chords in brackets ("Amazing [G]grace, how [C]sweet"), {directives} for the
// title, key, capo and sections, and a plain "chords over lyrics" text where
// a line of chord symbols stands above its lyric line. Every line keeps its
// text and line end as read, so a song written back is the file it came from,
// byte for byte, apart from the lines a change rewrote.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Beyond these a file is refused with a message and nothing else happens:
// songs are a few kilobytes, and a megabyte or a line of a hundred thousand
// characters means the wrong file was chosen.
inline constexpr std::size_t kMaxSongBytes = 1024 * 1024;
inline constexpr std::size_t kMaxSongLineBytes = 10'000;

enum class SongLineKind {
    Blank,
    Directive,  // {name} or {name: value}
    Remark,     // "# ..." : a ChordPro comment, never shown
    Lyrics,     // text, possibly with [chords]
    ChordLine,  // only chord symbols: chords over the lyric line below
    Verbatim,   // inside a tab or grid section
};

// A chord in a line: its symbol and where it stands. In a lyric line the
// symbol lies at text[begin, end) inside its brackets; in a chord line it is
// the blank-separated word at text[begin, end).
struct ChordMark {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t column = 0;  // the character of the lyric it stands above
    std::string symbol;
};

struct SongLine {
    std::string text;    // UTF-8, without the line end
    std::string ending;  // "\n", "\r\n" or "" for a last line without one
    SongLineKind kind = SongLineKind::Blank;
    std::string directive;  // the full lower-case name ("title" for "t")
    std::string value;      // the directive's value, trimmed
    std::vector<ChordMark> chords;
    std::string lyrics;  // Lyrics: the text without its chords
    int below = -1;      // ChordLine: the lyric line its chords stand above
};

enum class SongEncoding { Utf8, Latin1 };

struct Song {
    std::vector<SongLine> lines;
    SongEncoding encoding = SongEncoding::Utf8;
    bool byteOrderMark = false;
    bool chordsOverLyrics = false;  // the chords stand in lines of their own
};

struct SongReading {
    Song song;
    std::string error;  // not empty: nothing was read
    std::string note;   // read, but worth saying (not UTF-8)
};

// Reads a song from the bytes of its file.
SongReading ReadSong(std::string_view bytes);

// The bytes of the file: each line's text and its line end, in the file's
// own encoding.
std::string WriteSong(const Song& song);

// The value of the first directive with this full name, or "".
std::string SongDirective(const Song& song, std::string_view name);

// The full name of a directive as written ("t" is "title", "soc" is
// "start_of_chorus"), lower case.
std::string FullDirectiveName(std::string_view written);

}  // namespace tavlo
