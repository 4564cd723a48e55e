#pragma once
// Chord symbols as players write them, read into the tones they stand for:
// the part after the root, "maj7", "M7", "Δ7", "-7", "mi7", "ø", "°7", "+",
// "7(#9)", "7#9", "69", "6/9", "2", "sus", "mM7", "7(b9,#11)", "(no5)".

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/voicing_chord.h"

namespace tavlo {

struct SymbolTones {
    std::vector<ChordTone> tones;  // the root ("1") first, then upward
    // The perfect fifth came with the chord, unasked: a library type that
    // leaves it out names the same chord ("13#11" is 1 3 b7 9 #11 13).
    bool plainFifth = false;
};

// The tones of a chord symbol's suffix, or nothing when it is no symbol.
std::optional<SymbolTones> ReadChordSymbol(std::string_view suffix);

}  // namespace tavlo
