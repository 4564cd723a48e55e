// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_in/smf_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tavlo {

namespace {

constexpr int kDefaultMicrosecondsPerQuarter = 500'000;  // 120 beats a minute
// Tracks beyond this are refused; no real song has them and a damaged header
// could otherwise ask for billions.
constexpr int kMaxTracks = 4096;

// The default values are the tempo TempoMap puts at tick 0, ahead of the file's own changes.
struct TempoChange {
    std::int64_t tick = 0;
    int microsecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
};

// Reads forward through the bytes and never beyond them.
class ByteCursor {
  public:
    // Every read checks what is left and returns nothing instead of reading past the end; a failed
    // read does not move the cursor.
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - pos_; }
    std::optional<std::uint8_t> Byte() {
        if (AtEnd()) return std::nullopt;
        return bytes_[pos_++];
    }
    // Reads count bytes (up to four), high byte first: 00 00 01 E0 gives 480.
    std::optional<std::uint32_t> BigEndian(int count) {
        if (Left() < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[pos_++];
        return value;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::optional<std::uint32_t> Variable() {
        // The bytes 81 48 give (1 << 7) | 0x48 = 200. A fourth byte that still has its high bit
        // set gives nothing.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = Byte();
            if (!byte) return std::nullopt;
            value = (value << 7) | (*byte & 0x7Fu);
            if ((*byte & 0x80u) == 0) return value;
        }
        return std::nullopt;
    }
    // Take(0) always succeeds. The part returned is a view into the same bytes.
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        if (Left() < count) return std::nullopt;
        auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The track number goes with each event, so the later stable sort keeps track order within a tick.
struct TrackEvent {
    std::int64_t tick = 0;
    int track = 0;
    MidiInEvent event;
};

struct TrackContent {
    std::vector<TrackEvent> events;
    std::vector<TempoChange> tempos;
    std::vector<MeterChange> meters;
};

// Bytes that follow a channel status: one for programs and channel pressure.
int DataBytes(int status) {
    // Program change 0xC5 takes one data byte; note on 0x93 and pitch bend 0xE0 take two.
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Tempo (0x51) is three bytes, big-endian, in microseconds per quarter; a zero tempo is ignored. A
// time signature (0x58) gives the numerator and the denominator as a power of two, so 3 means
// eighths. A zero numerator or an exponent above 6 is dropped.
void ReadMeta(int type, std::span<const std::uint8_t> data, std::int64_t tick,
              TrackContent& content) {
    if (type == 0x51 && data.size() >= 3) {
        const int tempo = data[0] << 16 | data[1] << 8 | data[2];
        if (tempo > 0) content.tempos.push_back({tick, tempo});
    }
    if (type == 0x58 && data.size() >= 2 && data[0] > 0 && data[1] <= 6) {
        content.meters.push_back({tick, data[0], 1 << data[1]});
    }
}

// Returns an empty string on success, or a message naming the track from 1. Ticks add up the
// deltas in 64 bits. A data byte in place of a status reuses the last channel status; meta and
// system exclusive events clear it, so a data byte right after them is an error.
std::string ReadTrack(std::span<const std::uint8_t> bytes, int track, TrackContent& content) {
    const std::string where = " in track " + std::to_string(track + 1);
    ByteCursor cursor(bytes);
    std::int64_t tick = 0;
    int runningStatus = 0;
    while (!cursor.AtEnd()) {
        const auto delta = cursor.Variable();
        const auto first = delta ? cursor.Byte() : std::nullopt;
        if (!first) return "an event time is cut off" + where;
        tick += *delta;
        int status = *first;
        std::uint8_t message[3] = {0, 0, 0};
        int have = 0;
        if (status < 0x80) {
            if (runningStatus == 0) return "a data byte without a status" + where;
            // The byte read is already the first data byte of the running-status message, so only
            // the rest is read below.
            message[1] = static_cast<std::uint8_t>(status);
            have = 1;
            status = runningStatus;
        }
        if (status == 0xFF) {
            const auto type = cursor.Byte();
            const auto length = type ? cursor.Variable() : std::nullopt;
            const auto data = length ? cursor.Take(*length) : std::nullopt;
            if (!data) return "a meta event is cut off" + where;
            // The end-of-track event stops the track; any bytes after it in the chunk are ignored.
            if (*type == 0x2F) return {};
            ReadMeta(*type, *data, tick, content);
            runningStatus = 0;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            const auto length = cursor.Variable();
            if (!length || !cursor.Take(*length)) return "a system exclusive is cut off" + where;
            runningStatus = 0;
            continue;
        }
        // The remaining statuses from 0xF1 to 0xFE are refused.
        if (status >= 0xF0) return "a system message has no place in a file" + where;
        runningStatus = status;
        message[0] = static_cast<std::uint8_t>(status);
        // For the one-data-byte kinds, message[2] stays 0. The whole three-byte array goes to
        // ReadChannelMessage, which returns nothing for those kinds.
        for (; have < DataBytes(status); ++have) {
            const auto data = cursor.Byte();
            if (!data) return "a channel message is cut off" + where;
            message[have + 1] = *data;
        }
        if (const auto event = ReadChannelMessage(message)) {
            content.events.push_back({tick, track, *event});
        }
    }
    // A track without its end mark ends with its bytes; many writers forget it.
    return {};
}

// Seconds at each tick, through the tempo changes in force.
class TempoMap {
  public:
    // The stable sort keeps same-tick changes in file order. The default entry goes before them,
    // so ticks before the first change play at 120 a minute, and a change at tick 0 overrides it.
    // At 480 ticks a quarter, a change at tick 960 starts at 960 * 500000 / 1e6 / 480 = 1.0 s.
    TempoMap(std::vector<TempoChange> tempos, int ticksPerQuarter, double secondsPerTick)
        : tempos_(std::move(tempos)),
          ticksPerQuarter_(ticksPerQuarter),
          secondsPerTick_(secondsPerTick) {
        std::stable_sort(
            tempos_.begin(), tempos_.end(),
            [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        tempos_.insert(tempos_.begin(), TempoChange{});
        // Seconds at each change, so that a tick needs one search, not a walk.
        startSeconds_.push_back(0);
        for (std::size_t i = 1; i < tempos_.size(); ++i) {
            startSeconds_.push_back(
                startSeconds_.back() +
                Span(tempos_[i].tick - tempos_[i - 1].tick, tempos_[i - 1].microsecondsPerQuarter));
        }
    }
    double Seconds(std::int64_t tick) const {
        if (secondsPerTick_ > 0) return static_cast<double>(tick) * secondsPerTick_;
        // The last change at or before the tick; a later change at the same
        // tick wins, as the events after it are played at the new tempo.
        const auto after = std::upper_bound(
            tempos_.begin(), tempos_.end(), tick,
            [](std::int64_t t, const TempoChange& change) { return t < change.tick; });
        // Ticks here are never negative and the first entry sits at tick 0, so the search never
        // returns the beginning and i never wraps.
        const auto i = static_cast<std::size_t>(after - tempos_.begin()) - 1;
        return startSeconds_[i] + Span(tick - tempos_[i].tick, tempos_[i].microsecondsPerQuarter);
    }

  private:
    double Span(std::int64_t ticks, int tempo) const {
        return static_cast<double>(ticks) * tempo / 1e6 / ticksPerQuarter_;
    }
    std::vector<TempoChange> tempos_;  // the default tempo at tick 0 first
    std::vector<double> startSeconds_;
    int ticksPerQuarter_;
    double secondsPerTick_;  // SMPTE time: fixed, tempo changes do not apply
};

// The header length must be at least 6, and any extra header bytes are skipped. Checking d alone
// covers f and n, because a short read leaves the cursor in place, so once one read fails every
// later one fails too.
std::string ReadHeader(ByteCursor& cursor, int& format, int& tracks, int& division) {
    const auto id = cursor.Take(4);
    if (!id || !std::equal(id->begin(), id->end(), "MThd")) return "not a Standard MIDI File";
    const auto length = cursor.BigEndian(4);
    if (!length || *length < 6 || !cursor.Take(0)) return "the file header is cut off";
    const auto f = cursor.BigEndian(2);
    const auto n = cursor.BigEndian(2);
    const auto d = cursor.BigEndian(2);
    if (!d || !cursor.Take(*length - 6)) return "the file header is cut off";
    format = static_cast<int>(*f);
    tracks = static_cast<int>(*n);
    division = static_cast<int>(*d);
    if (format > 1) return "format " + std::to_string(format) + " is not read (only 0 and 1)";
    if (tracks > kMaxTracks) return "too many tracks";
    if (division == 0) return "the header gives no time division";
    return {};
}

}  // namespace

// Reads the header, then up to the declared number of MTrk chunks, then turns the division into
// ticks a quarter and, for SMPTE, a fixed time per tick. Events are appended track by track and
// sorted stably, so within a tick the lower track comes first. Metres get a default at tick 0 when
// the file has none there.
SmfReading ReadStandardMidiFile(std::span<const std::uint8_t> bytes) {
    SmfReading reading;
    ByteCursor cursor(bytes);
    int format = 0, trackCount = 0, division = 0;
    reading.error = ReadHeader(cursor, format, trackCount, division);
    if (!reading.error.empty()) return reading;

    TrackContent content;
    int track = 0;
    // Fewer tracks than declared is not an error; reading stops once no room is left for a chunk
    // header.
    while (track < trackCount && cursor.Left() >= 8) {
        const auto id = cursor.Take(4);
        // At least eight bytes remain, so both reads succeed and the dereferences below hold.
        const auto length = cursor.BigEndian(4);
        const auto chunk = cursor.Take(*length);
        if (!chunk) {
            reading.error = "the file ends inside track " + std::to_string(track + 1);
            return reading;
        }
        // Chunks of other kinds are skipped, as the format asks of readers.
        if (!std::equal(id->begin(), id->end(), "MTrk")) continue;
        reading.error = ReadTrack(*chunk, track, content);
        if (!reading.error.empty()) return reading;
        ++track;
    }

    MidiSong& song = reading.song;
    song.format = format;
    double secondsPerTick = 0;
    if (division & 0x8000) {
        // SMPTE: frames a second (as a negative byte) times ticks a frame.
        const int framesPerSecond = 256 - (division >> 8);
        const int ticksPerFrame = division & 0xFF;
        if (ticksPerFrame == 0) {
            reading.error = "the header gives no time division";
            return reading;
        }
        secondsPerTick = 1.0 / (framesPerSecond * ticksPerFrame);
        // Bars then count at the default tempo.
        song.ticksPerQuarter = std::max(1, framesPerSecond * ticksPerFrame / 2);
    } else {
        song.ticksPerQuarter = division;
    }
    const TempoMap tempoMap(std::move(content.tempos), song.ticksPerQuarter, secondsPerTick);
    std::stable_sort(content.events.begin(), content.events.end(),
                     [](const TrackEvent& a, const TrackEvent& b) { return a.tick < b.tick; });
    song.events.reserve(content.events.size());
    for (const TrackEvent& e : content.events) {
        song.events.push_back({tempoMap.Seconds(e.tick), e.tick, e.event});
    }
    std::stable_sort(content.meters.begin(), content.meters.end(),
                     [](const MeterChange& a, const MeterChange& b) { return a.tick < b.tick; });
    if (content.meters.empty() || content.meters.front().tick > 0) {
        song.meters.push_back(MeterChange{});
    }
    song.meters.insert(song.meters.end(), content.meters.begin(), content.meters.end());
    return reading;
}

BarBeat BarBeatAt(const MidiSong& song, std::int64_t tick) {
    std::int64_t bar = 1;
    std::int64_t beat = 1;
    std::int64_t barStart = 0;
    for (std::size_t i = 0; i < song.meters.size(); ++i) {
        const MeterChange& meter = song.meters[i];
        const std::int64_t beatTicks =
            std::max<std::int64_t>(1, std::int64_t{song.ticksPerQuarter} * 4 / meter.denominator);
        const std::int64_t barTicks = beatTicks * meter.numerator;
        if (i + 1 == song.meters.size() || song.meters[i + 1].tick > tick) {
            // A tick before the metre's start counts as its first beat.
            const std::int64_t into = std::max<std::int64_t>(0, tick - barStart);
            bar += into / barTicks;
            beat = into % barTicks / beatTicks + 1;
            break;
        }
        // A metre change starts a new bar, even where the old bar was not full.
        bar += (song.meters[i + 1].tick - barStart + barTicks - 1) / barTicks;
        barStart = song.meters[i + 1].tick;
    }
    // Capping keeps the conversion to int in range.
    constexpr std::int64_t kHighest = 1'000'000'000;
    return {static_cast<int>(std::min(bar, kHighest)), static_cast<int>(std::min(beat, kHighest))};
}

}  // namespace tavlo
