// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-byte MIDI 1.0 short messages that Tavlo sends, packed into one
// 32-bit value the way a Windows MIDI output takes them.

#include <cstdint>

namespace tavlo {

// The program change always goes to channel index 1, whatever MidiChannel
// says; notes use 0x90 + MidiChannel, which is the same channel.
inline constexpr int kProgramChangeStatus = 0xC1;
inline constexpr int kNoteOnStatus = 0x90;
inline constexpr int kMaxMidiKey = 127;

// status | first << 8 | second << 16; the top byte stays zero.
constexpr std::uint32_t PackShortMessage(int status, int first, int second) {
    return static_cast<std::uint32_t>(status & 0xFF) |
           static_cast<std::uint32_t>(first & 0x7F) << 8 |
           static_cast<std::uint32_t>(second & 0x7F) << 16;
}

struct ShortMessage {
    int status = 0;
    int first = 0;
    int second = 0;

    int Kind() const { return status & 0xF0; }
    int Channel() const { return status & 0x0F; }
    bool operator==(const ShortMessage&) const = default;
};

constexpr ShortMessage UnpackShortMessage(std::uint32_t packed) {
    return {static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0x7F),
            static_cast<int>((packed >> 16) & 0x7F)};
}

}  // namespace tavlo
