// SPDX-License-Identifier: GPL-3.0-or-later
// Reading Standard MIDI Files: what the events are and when they sound.

#include <gtest/gtest.h>

#include "midi_in/smf_reader.h"
#include "smf_writer.h"

namespace tavlo {
namespace {

using test::Bytes;
using test::MidiFile;
using test::Off;
using test::On;
using test::TrackChunk;

// The kinds of the song's events, in song order.
std::vector<MidiInKind> Kinds(const MidiSong& song) {
    std::vector<MidiInKind> kinds;
    for (const auto& e : song.events) kinds.push_back(e.event.kind);
    return kinds;
}

// The two files differ only in TrackChunk's second argument, and their events must read the same.
TEST(SmfReader, RunningStatusReadsTheSameAsFullMessages) {
    // The third note has velocity 0, so it reads as the first of the two NoteOffs listed below.
    const std::vector<test::SmfEvent> events = {On(0, 60), On(0, 64), On(0, 67, 0, 0), Off(480, 60),
                                                test::Pedal(480, true)};
    const SmfReading full = ReadStandardMidiFile(MidiFile(0, 480, {TrackChunk(events)}));
    const SmfReading running = ReadStandardMidiFile(MidiFile(0, 480, {TrackChunk(events, true)}));
    ASSERT_EQ(full.error, "");
    ASSERT_EQ(running.error, "");
    ASSERT_EQ(running.song.events.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(running.song.events[i].event, full.song.events[i].event) << i;
    }
    // Velocity 0 is a release.
    EXPECT_EQ(Kinds(running.song),
              (std::vector<MidiInKind>{MidiInKind::NoteOn, MidiInKind::NoteOn, MidiInKind::NoteOff,
                                       MidiInKind::NoteOff, MidiInKind::Pedal}));
    EXPECT_TRUE(running.song.events[4].event.down);
}

TEST(SmfReader, TempoChangesOnTheFirstTrackTimeEveryTrack) {
    // 120 a minute for the first bar, then 60: beat 5 is at 2 s, beat 6 at 3 s.
    const Bytes conductor = TrackChunk({test::Tempo(0, 500'000), test::Tempo(4 * 480, 1'000'000)});
    const Bytes notes = TrackChunk({On(4 * 480, 40), On(5 * 480, 45), Off(6 * 480, 40)});
    const SmfReading reading = ReadStandardMidiFile(MidiFile(1, 480, {conductor, notes}));
    ASSERT_EQ(reading.error, "");
    // Only the three note events are in the song; the tempo events on the first track are not.
    ASSERT_EQ(reading.song.events.size(), 3u);
    EXPECT_DOUBLE_EQ(reading.song.events[0].seconds, 2.0);
    EXPECT_DOUBLE_EQ(reading.song.events[1].seconds, 3.0);
    EXPECT_DOUBLE_EQ(reading.song.events[2].seconds, 4.0);
}

TEST(SmfReader, TracksMergeInTimeOrder) {
    const Bytes a = TrackChunk({On(100, 60), Off(300, 60)});
    const Bytes b = TrackChunk({On(100, 64, 1), Off(200, 64, 1)});
    const SmfReading reading = ReadStandardMidiFile(MidiFile(1, 96, {a, b}));
    ASSERT_EQ(reading.error, "");
    std::vector<std::int64_t> ticks;
    for (const auto& e : reading.song.events) ticks.push_back(e.tick);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 100, 200, 300}));
    // Both tracks have an event at tick 100. Track a's comes first, so channel 1's event is at
    // index 1.
    EXPECT_EQ(reading.song.events[1].event.channel, 1);  // equal ticks keep the track order
}

TEST(SmfReader, SmpteTimeCountsFramesNotBeats) {
    // 25 frames a second, 40 ticks a frame: 1000 ticks a second.
    const int division = (256 - 25) << 8 | 40;
    const SmfReading reading = ReadStandardMidiFile(
        MidiFile(0, division, {TrackChunk({test::Tempo(0, 250'000), On(1500, 60)})}));
    ASSERT_EQ(reading.error, "");
    EXPECT_DOUBLE_EQ(reading.song.events.at(0).seconds, 1.5);
}

TEST(SmfReader, OtherChunksAndMessagesArePassedOver) {
    Bytes file = MidiFile(0, 480, {});
    // Byte 11 is the low byte of the header's track count. The "XYZW" chunk of 2 bytes is skipped
    // by its length and not counted as a track.
    file[11] = 1;  // one track, after a chunk of an unknown kind
    file.insert(file.end(), {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xAB, 0xCD});
    const Bytes track = TrackChunk({{0, {0xC0, 25}},                      // program
                                    {0, {0xE0, 0, 64}},                   // pitch bend
                                    {0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}},  // system exclusive
                                    {0, {0xFF, 0x01, 0x02, 'h', 'i'}},    // text
                                    On(10, 50)});
    file.insert(file.end(), track.begin(), track.end());
    const SmfReading reading = ReadStandardMidiFile(file);
    ASSERT_EQ(reading.error, "");
    // Program change, pitch bend, system exclusive and the text meta event are all passed over;
    // only the note at key 50 remains.
    ASSERT_EQ(reading.song.events.size(), 1u);
    EXPECT_EQ(reading.song.events[0].event.key, 50);
}

TEST(SmfReader, DamagedFilesAreRefusedWithAReason) {
    const Bytes good = MidiFile(0, 480, {TrackChunk({On(0, 60), Off(10, 60)})});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // Dropping 3 bytes leaves the track shorter than its chunk length claims.
    Bytes cutTrack(good.begin(), good.end() - 3);
    Bytes format2 = good;
    // Byte 9 is the low byte of the header's format field.
    format2[9] = 2;
    // The track's first event starts with 0x3C, a data byte, with no earlier status to run on.
    Bytes noStatus = MidiFile(0, 480, {TrackChunk({{0, {0x3C, 0x40}}})});
    Bytes cutMeta = MidiFile(0, 480, {});
    cutMeta[11] = 1;
    // A 4-byte track holding time 0 and FF 51 03, while the tempo's three data bytes are missing.
    cutMeta.insert(cutMeta.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x00, 0xFF, 0x51, 0x03});
    Bytes longTime = MidiFile(0, 480, {});
    longTime[11] = 1;
    // Four bytes with the continuation bit are followed by a fifth, one more than an event time
    // may have.
    longTime.insert(longTime.end(),
                    {'M', 'T', 'r', 'k', 0, 0, 0, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90});
    // 0xF8 is a real-time byte, which a track may not hold.
    Bytes systemInTrack = MidiFile(0, 480, {TrackChunk({{0, {0xF8}}})});
    const std::vector<Case> cases = {
        {"no header", {'R', 'I', 'F', 'F'}, "not a Standard MIDI File"},
        {"empty", {}, "not a Standard MIDI File"},
        {"header cut", Bytes(good.begin(), good.begin() + 10), "the file header is cut off"},
        {"format 2", format2, "format 2 is not read (only 0 and 1)"},
        {"track cut", cutTrack, "the file ends inside track 1"},
        {"data byte first", noStatus, "a data byte without a status in track 1"},
        {"meta cut", cutMeta, "a meta event is cut off in track 1"},
        {"time of five bytes", longTime, "an event time is cut off in track 1"},
        {"real-time byte", systemInTrack, "a system message has no place in a file in track 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadStandardMidiFile(c.bytes).error, c.error) << c.what;
    }
}

TEST(SmfReader, BarsAndBeatsFollowTheMetre) {
    MidiSong song;
    song.ticksPerQuarter = 480;
    // 4/4 for two bars, then 3/4, then 6/8 from bar 5.
    song.meters = {{0, 4, 4}, {2 * 1920, 3, 4}, {2 * 1920 + 2 * 1440, 6, 8}};
    struct Case {
        std::int64_t tick;
        int bar, beat;
    };
    // Examples: 3840 + 960 is two quarters into bar 3, so beat 3. 6720 + 1200 is five eighths into
    // bar 5, so beat 6.
    const Case cases[] = {{0, 1, 1},           {479, 1, 1},  {480, 1, 2},
                          {1920, 2, 1},        {3840, 3, 1}, {3840 + 960, 3, 3},
                          {3840 + 1440, 4, 1}, {6720, 5, 1}, {6720 + 240 * 5, 5, 6},
                          {6720 + 1440, 6, 1}};
    for (const Case& c : cases) {
        const BarBeat at = BarBeatAt(song, c.tick);
        EXPECT_EQ(at.bar, c.bar) << c.tick;
        EXPECT_EQ(at.beat, c.beat) << c.tick;
    }
}

TEST(SmfReader, AFileWithoutMetreCountsInFourFour) {
    // Tick 864 is 9 quarters at 96 a quarter. With no metre, 4/4 is assumed, so two bars of 4
    // beats plus one beat gives bar 3, beat 2.
    const SmfReading reading =
        ReadStandardMidiFile(MidiFile(0, 96, {TrackChunk({On(96 * 9, 60)})}));
    ASSERT_EQ(reading.error, "");
    const BarBeat at = BarBeatAt(reading.song, reading.song.events.at(0).tick);
    EXPECT_EQ(at.bar, 3);
    EXPECT_EQ(at.beat, 2);
}

}  // namespace
}  // namespace tavlo
