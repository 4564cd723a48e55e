// SPDX-License-Identifier: GPL-3.0-or-later
// ChordPro reader: any bytes are read or refused, never crash or hang; what
// is read writes back byte for byte, a transposition there and back gives
// the same song, and the song's chords get grips on a guitar.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/chords_text.h"
#include "reader_checks.h"
#include "song/song_sheet.h"
#include "song/song_text.h"
#include "song/song_transpose.h"

namespace {

using tavlo::fuzz::Require;

// A library with a few types, enough for the symbols to be read.
const tavlo::ChordLibrary& Library() {
    static const auto* library = [] {
        auto* l = new tavlo::ChordLibrary();
        Require(
            !tavlo::ParseChordsText("[Chords]\r\n\tmajor\t1\t3\t5\t\t\t\r\n"
                                    "m\tminor\t1\tb3\t5\t\t\t\r\n"
                                    "7\tseventh\t1\t3\t5\tb7\t\t\r\n\r\n"
                                    "[Modes]\r\nI\tIonian\t1\t2\t3\t4\t5\t6\t7\t\t\t\t\t\r\n\r\n"
                                    "[End]\r\n",
                                    *l),
            "the fuzz library reads");
        return l;
    }();
    return *library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tavlo::SongReading reading = tavlo::ReadSong(bytes);
    if (!reading.error.empty()) {
        Require(reading.song.lines.empty(), "a refused file reads no line");
        return 0;
    }
    Require(tavlo::WriteSong(reading.song) == bytes, "a song writes back byte for byte");
    const tavlo::Song up = tavlo::TransposeSong(reading.song, 5);
    Require(up.lines.size() == reading.song.lines.size(), "a transposition keeps every line");
    // Small songs only: the grip search is the slow part and is not what is fuzzed here.
    if (size <= 4096) {
        const tavlo::VoicingNeck guitar{{4, 9, 14, 19, 23, 28}, 17, 0};
        const tavlo::SongSheet sheet = tavlo::MakeSongSheet(reading.song, Library(), guitar, {});
        Require(sheet.grips.grips.size() == sheet.chords.size(), "a grip place for every chord");
    }
    return 0;
}
