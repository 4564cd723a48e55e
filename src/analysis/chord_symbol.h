// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chord symbols as players write them, read into the tones they stand for:
// the part after the root, "maj7", "M7", "Δ7", "-7", "mi7", "ø", "°7", "+",
// "7(#9)", "7#9", "69", "6/9", "2", "sus", "mM7", "7(b9,#11)", "(no5)",
// "MA7", "MI7", "h7", "67", "7/6", "o7M7", "7alt" (read as 7#5#9: the
// altered dominant as a fake book's pianist voices it, 1 3 #5 b7 #9).

#include <optional>
#include <string>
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

// Why a suffix is no symbol.
struct SymbolRefusal {
    std::string reason;   // empty when the reader has nothing to add
    bool unread = false;  // the reason names a part no symbol holds
};

// The tones of a chord symbol's suffix, or nothing when it is no symbol; then
// `refusal`, when given, says why ("Cm5": a quality followed by 5 reads two
// ways; brackets that do not close; the part that no symbol holds). `root`
// is the root as typed, for the advice in a refusal.
std::optional<SymbolTones> ReadChordSymbol(std::string_view suffix, std::string_view root = "C",
                                           SymbolRefusal* refusal = nullptr);

}  // namespace tavlo
