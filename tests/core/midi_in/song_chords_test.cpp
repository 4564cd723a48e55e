// SPDX-License-Identifier: GPL-3.0-or-later
// The chords of a song as a player lands them: struck, strummed, arpeggiated
// under the pedal, played legato, on two tracks with a tempo change.

#include <gtest/gtest.h>

#include <vector>

#include "midi_in/chord_landing.h"
#include "midi_in/song_chords.h"
#include "smf_writer.h"

namespace tavlo {
namespace {

using test::AddChord;
using test::MidiFile;
using test::SmfEvent;
using test::TrackChunk;
using Keys = std::vector<int>;

constexpr int kQuarter = 480;
constexpr int kBar = 4 * kQuarter;  // 2 s at the default 120 a minute

// Guitar voicings in standard tuning, as keys.
const Keys kE = {40, 47, 52, 56, 59, 64};  // 022100
const Keys kA = {45, 52, 57, 61, 64};      // x02220
const Keys kD = {50, 57, 62, 66};          // xx0232
const Keys kG = {43, 47, 50, 55, 59, 67};  // 320003
// Every test plays these voicings one per bar, so the i-th chord listed is expected at bar i + 1.
const std::vector<Keys> kSong = {kE, kA, kD, kG};

// A read error fails the test through EXPECT_EQ, but the song read is still passed on, so the
// chord checks that follow run too.
std::vector<MidiFileChord> ChordsOf(const test::Bytes& file, int landingMs = kDefaultLandingMs) {
    const SmfReading reading = ReadStandardMidiFile(file);
    EXPECT_EQ(reading.error, "");
    return ChordsOfSong(reading.song, landingMs);
}

// A wrong count returns from this helper before any chord is indexed. Chord i must hold voicing i,
// fall on beat 1 of bar i + 1 and start at i × secondsPerBar: the third chord at 4.0 s by default.
void ExpectOnePerBar(const std::vector<MidiFileChord>& chords, double secondsPerBar = 2.0) {
    ASSERT_EQ(chords.size(), kSong.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        EXPECT_EQ(chords[i].keys, kSong[i]) << "bar " << i + 1;
        EXPECT_EQ(chords[i].at.bar, static_cast<int>(i) + 1);
        EXPECT_EQ(chords[i].at.beat, 1);
        EXPECT_NEAR(chords[i].seconds, static_cast<double>(i) * secondsPerBar, 1e-9);
    }
}

TEST(SongChords, StruckChordsLandOncePerBar) {
    std::vector<SmfEvent> events;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        // Let go at tick 1890 of each 1920-tick bar, so no chord overlaps the next.
        AddChord(events, kSong[i], bar, bar + kBar - 30);
    }
    ExpectOnePerBar(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)})));
}

TEST(SongChords, AStrumLandsAsOneChordNotItsFirstStrings) {
    std::vector<SmfEvent> events;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        // 30 ticks (31 ms) from string to string, held into the next strum.
        AddChord(events, kSong[i], bar, bar + kBar + 10, 30);
    }
    // Running status drops the repeated 0x90 of a strum's later note-ons. Sorted, the first bar's
    // releases at 1930 fall between the next strum's first string at 1920 and its second at 1950.
    ExpectOnePerBar(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events, true)})));
}

TEST(SongChords, AnArpeggioUnderThePedalIsOneChordWithEveryKey) {
    std::vector<SmfEvent> events;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        // Pedal down at bar + 5, after the bar's first note has begun.
        events.push_back(test::Pedal(bar + 5, true));
        // An eighth (250 ms) a note, each let go before the next: only the
        // pedal holds the chord together, and it fills in over the bar.
        for (std::size_t k = 0; k < kSong[i].size(); ++k) {
            // Note k starts k × 240 ticks into the bar: the E's sixth note starts at 1200 and is
            // let go at 1320.
            const std::int64_t at = bar + static_cast<std::int64_t>(k) * kQuarter / 2;
            events.push_back(test::On(at, kSong[i][k]));
            events.push_back(test::Off(at + kQuarter / 4, kSong[i][k]));
        }
        // Pedal up one tick before the bar ends, so no bar's pedal holds the next bar's notes.
        events.push_back(test::Pedal(bar + kBar - 1, false));
    }
    ExpectOnePerBar(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)})));
}

TEST(SongChords, NotesHeldIntoTheNextChordAreNoChordOfTheirOwn) {
    std::vector<SmfEvent> events;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        // Legato: let go 90 ticks (94 ms) after the next chord begins.
        AddChord(events, kSong[i], bar, bar + kBar + 90);
    }
    ExpectOnePerBar(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)})));
}

TEST(SongChords, TwoTracksAndATempoChangeKeepTheirTimes) {
    // The bass on one track, the rest on another; from bar 3 at 60 a minute.
    std::vector<SmfEvent> conductor = {test::Tempo(0, 500'000), test::Meter(0, 4, 2),
                                       test::Tempo(2 * kBar, 1'000'000)};
    std::vector<SmfEvent> bass, upper;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        AddChord(bass, {kSong[i].front()}, bar, bar + kBar - 20, 0, 1);
        // The bass has only each voicing's lowest key, on channel 1; the rest comes 10 ticks
        // later, strummed 10 ticks apart on channel 0, yet each chord must hold the whole voicing.
        AddChord(upper, Keys(kSong[i].begin() + 1, kSong[i].end()), bar + 10, bar + kBar - 20, 10,
                 0);
    }
    const auto chords = ChordsOf(
        MidiFile(1, kQuarter, {TrackChunk(conductor), TrackChunk(bass), TrackChunk(upper)}));
    ASSERT_EQ(chords.size(), 4u);
    // Bars 1 and 2 last 2 s at 500000 µs a quarter; from tick 3840 a quarter lasts 1 s, so bar 3
    // starts at 4 s and lasts 4 s, putting bar 4 at 8 s.
    const double starts[] = {0, 2, 4, 8};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chords[i].keys, kSong[i]);
        EXPECT_EQ(chords[i].at.bar, static_cast<int>(i) + 1);
        EXPECT_NEAR(chords[i].seconds, starts[i], 1e-9);
    }
}

TEST(SongChords, APassingChordShorterThanTheLandingTimeIsPassedOver) {
    std::vector<SmfEvent> events;
    AddChord(events, kE, 0, kBar);
    AddChord(events, kA, kBar, kBar + 120);  // 125 ms
    AddChord(events, kD, kBar + 120, 2 * kBar);
    const auto chords = ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)}));
    // At the default landing time A's 125 ms is passed over, leaving E and D; a 100 ms landing
    // time keeps all three.
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_EQ(chords[1].keys, kD);
    // A shorter landing time lets it count.
    EXPECT_EQ(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)}), 100).size(), 3u);
}

TEST(SongChords, AChordStruckAgainIsListedOncePerBar) {
    std::vector<SmfEvent> events;
    // G struck on each of 8 beats, two bars, held 400 of every 480 ticks.
    for (int beat = 0; beat < 8; ++beat)
        AddChord(events, kG, beat * kQuarter, beat * kQuarter + 400);
    const auto chords = ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)}));
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_EQ(chords[1].at.bar, 2);
}

TEST(SongChords, ShortStabsLandAsTheyAreLetGo) {
    std::vector<SmfEvent> events;
    for (std::size_t i = 0; i < kSong.size(); ++i) {
        // A sixteenth's stab (125 ms), then silence till the next bar.
        const std::int64_t bar = static_cast<std::int64_t>(i) * kBar;
        AddChord(events, kSong[i], bar, bar + kQuarter / 4);
    }
    ExpectOnePerBar(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)})));
    // Shorter than kShortestChordMs: a slip of the hand, no chord.
    std::vector<SmfEvent> slip;
    AddChord(slip, kE, 0, 20);
    EXPECT_TRUE(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(slip)})).empty());
}

TEST(SongChords, DrumsAndTwoNoteIntervalsAreNoChords) {
    std::vector<SmfEvent> events;
    // Four drum keys on kDrumChannel and a two-key E and B interval sound together for a bar;
    // neither may yield a chord.
    AddChord(events, {36, 38, 42, 46}, 0, kBar, 0, kDrumChannel);
    AddChord(events, {40, 47}, 0, kBar);
    EXPECT_TRUE(ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)})).empty());
}

TEST(SongChords, AChordStillSoundingAtTheEndLands) {
    // No note-offs: the keys still sound when the end of track closes the song.
    std::vector<SmfEvent> events = {test::On(0, 48), test::On(0, 52), test::On(0, 55)};
    const auto chords = ChordsOf(MidiFile(0, kQuarter, {TrackChunk(events)}));
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].keys, (Keys{48, 52, 55}));
}

TEST(ChordLanding, LettingGoKeyByKeyLandsNothingNew) {
    // Landing time 200 ms: keys pressed at 0.0 s land at 0.2 s.
    ChordLanding landing(200);
    landing.Update(0.0, {48, 52, 55, 60}, true);
    EXPECT_FALSE(landing.Poll(0.19));
    EXPECT_DOUBLE_EQ(landing.Deadline().value(), 0.2);
    // The landing reports the deadline, 0.2, not the poll time 0.25.
    const auto first = landing.Poll(0.25);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->landed, 0.2);
    // Letting go one key and then all of them sets no new deadline, and Finish reports nothing
    // pending.
    landing.Update(1.0, {48, 52, 55}, false);
    landing.Update(1.5, {}, false);
    EXPECT_FALSE(landing.Deadline());
    EXPECT_FALSE(landing.Finish());
}

TEST(ChordLanding, AKeyJoiningAHeldChordExtendsIt) {
    ChordLanding landing(200);
    landing.Update(0.0, {48, 52, 55}, true);
    ASSERT_TRUE(landing.Poll(0.3));
    landing.Update(0.5, {48, 52, 55, 59}, true);
    const auto joined = landing.Poll(0.7);
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->extends);
    // The extension starts when the key joined, not at the chord's first strike.
    EXPECT_DOUBLE_EQ(joined->started, 0.5);
    landing.Update(1.0, {48, 52, 59}, false);
    // Key 55 was let go at 1.0 before 62 joined, so the next landing is a new chord rather than an
    // extension.
    landing.Update(1.1, {48, 52, 59, 62}, true);
    EXPECT_FALSE(landing.Poll(2.0)->extends);  // a key went first
}

}  // namespace
}  // namespace tavlo
