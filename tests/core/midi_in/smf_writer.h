// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard MIDI Files written byte by byte, so a test states the song it
// reads: tracks of (tick, message) with optional running status.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavlo::test {

using Bytes = std::vector<std::uint8_t>;

struct SmfEvent {
    std::int64_t tick = 0;
    Bytes message;  // status first; a meta event from 0xFF on
};

inline void PutBigEndian(Bytes& out, std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutVariable(Bytes& out, std::uint32_t value) {
    Bytes reversed{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

// The events in tick order (equal ticks as given), an end of track after them; with running status
// a channel message that repeats the status before it leaves it out.
inline Bytes TrackChunk(std::vector<SmfEvent> events, bool runningStatus = false) {
    std::stable_sort(events.begin(), events.end(),
                     [](const SmfEvent& a, const SmfEvent& b) { return a.tick < b.tick; });
    Bytes body;
    std::int64_t at = 0;
    int lastStatus = 0;
    for (const SmfEvent& e : events) {
        PutVariable(body, static_cast<std::uint32_t>(e.tick - at));
        at = e.tick;
        const int status = e.message.at(0);
        const bool skip = runningStatus && status == lastStatus && status < 0xF0;
        body.insert(body.end(), e.message.begin() + (skip ? 1 : 0), e.message.end());
        lastStatus = status < 0xF0 ? status : 0;
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes chunk{'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

inline Bytes MidiFile(int format, int division, const std::vector<Bytes>& tracks) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    PutBigEndian(file, static_cast<std::uint32_t>(format), 2);
    PutBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(file, static_cast<std::uint32_t>(division), 2);
    for (const Bytes& track : tracks) file.insert(file.end(), track.begin(), track.end());
    return file;
}

inline SmfEvent On(std::int64_t tick, int key, int channel = 0, int velocity = 96) {
    return {tick,
            {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
             static_cast<std::uint8_t>(velocity)}};
}
inline SmfEvent Off(std::int64_t tick, int key, int channel = 0) {
    return {tick, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 64}};
}
inline SmfEvent Pedal(std::int64_t tick, bool down, int channel = 0) {
    return {
        tick,
        {static_cast<std::uint8_t>(0xB0 | channel), 64, static_cast<std::uint8_t>(down ? 127 : 0)}};
}
inline SmfEvent Tempo(std::int64_t tick, std::uint32_t microsecondsPerQuarter) {
    SmfEvent e{tick, {0xFF, 0x51, 0x03}};
    PutBigEndian(e.message, microsecondsPerQuarter, 3);
    return e;
}
inline SmfEvent Meter(std::int64_t tick, int numerator, int denominatorPower) {
    return {tick,
            {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(numerator),
             static_cast<std::uint8_t>(denominatorPower), 24, 8}};
}

// A chord struck at `tick` and let go at `end`; `spread` ticks between the
// strings as a strum has them.
inline void AddChord(std::vector<SmfEvent>& events, const std::vector<int>& keys, std::int64_t tick,
                     std::int64_t end, std::int64_t spread = 0, int channel = 0) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        events.push_back(On(tick + static_cast<std::int64_t>(i) * spread, keys[i], channel));
    }
    for (int key : keys) events.push_back(Off(end, key, channel));
}

}  // namespace tavlo::test
