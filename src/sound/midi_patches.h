// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 128 General MIDI programs by name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

inline constexpr int kPatchCount = 128;

const std::array<const char*, kPatchCount>& GeneralMidiPatchNames();

// A patch index that can be looked up: a hand-edited workspace may hold any
// number, but the patch table, the label and the program change need 0..127.
int ValidPatchIndex(int index);

// The entry whose name the text is, letter case and outer blanks aside.
std::optional<int> FindPatchIndex(const std::array<std::string, kPatchCount>& table,
                                  std::string_view text);

}  // namespace tavlo
