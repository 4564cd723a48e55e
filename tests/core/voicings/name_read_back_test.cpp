// SPDX-License-Identifier: GPL-3.0-or-later
// Every name the scan writes reads back, through the reader of typed chord
// names, to the notes it was written for: each chord type of the delivered
// library on every root, without a bass and with each of its tones in the
// bass, with the bass shown and hidden, spelled both ways, and as players
// write them in keys of sharps and of flats.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "analysis/chord_naming.h"
#include "theory/player_spelling.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

unsigned PitchClassesOf(const VoicingChord& chord) {
    unsigned mask = 0;
    for (const ChordTone& tone : chord.tones) mask |= 1u << Modulo12(chord.root + tone.semitones);
    return mask;
}

unsigned PitchClassesOf(const ChordRecord& entry) {
    unsigned mask = 0;
    for (std::size_t j = 0; j < kChordSlots; ++j) {
        if (entry.Semitones[j] >= 0) mask |= 1u << entry.Semitones[j];
    }
    return mask;
}

// Each name of one exact scan of `notes`, read back.
void ReadBackEveryName(ChordLibrary& library, const FingeredNotes& notes,
                       const ScanSettings& settings, int& names) {
    ScanResultTable results;
    const int count = ListChordNames(library, notes, settings, results);
    ASSERT_GT(count, 0) << "the type's own notes name it";
    for (int i = 0; i < count; ++i) {
        const ChordRecord& entry = results[static_cast<std::size_t>(i)];
        SCOPED_TRACE(entry.Name);
        const VoicingChordReading reading = ReadVoicingChord(entry.Name, library);
        ASSERT_EQ(reading.error, "");
        EXPECT_EQ(reading.chord.root, entry.Root);
        EXPECT_EQ(PitchClassesOf(reading.chord), PitchClassesOf(entry));
        const bool bassNamed = !settings.hideBass && notes.bass != entry.Root;
        EXPECT_EQ(reading.chord.bass, bassNamed ? notes.bass : -1);
        ++names;
    }
}

// Calls check(notes) for every type of the library on every root, with each
// of its tones in the bass.
template <class Check>
void ForEveryVoicedType(const ChordLibrary& library, Check check) {
    for (int index = 0; index < library.ChordCount; ++index) {
        const ChordRecord& type = library.Chords[static_cast<std::size_t>(index)];
        for (int root = 0; root < 12; ++root) {
            FingeredNotes notes;
            for (std::size_t j = 0; j < kChordSlots; ++j) {
                if (type.Semitones[j] >= 0) {
                    notes.pitchClasses |= PitchBit(Modulo12(root + type.Semitones[j]));
                }
            }
            notes.distinct = std::popcount(static_cast<unsigned>(notes.pitchClasses));
            for (unsigned rest = notes.pitchClasses; rest != 0; rest &= rest - 1) {
                notes.bass = std::countr_zero(rest);
                SCOPED_TRACE(type.Name + " on " + std::to_string(root) + ", bass " +
                             std::to_string(notes.bass));
                check(notes);
            }
        }
    }
}

TEST(NameReadBack, NamesSpelledAsPlayersWriteReadBackToTheirNotes) {
    ChordLibrary library = DeliveredChords();
    constexpr unsigned kMinor = 0b0101'1010'1101;
    const RootSpellings inC = KeyRootSpellings(0, 0);
    const RootSpellings inE = KeyRootSpellings(4, 0);
    const RootSpellings inGb = KeyRootSpellings(6, 0);
    const RootSpellings inGSharpMinor = KeyRootSpellings(8, kMinor);
    int names = 0;
    for (const RootSpellings* roots : {&inC, &inE, &inGb, &inGSharpMinor}) {
        ForEveryVoicedType(library, [&](const FingeredNotes& notes) {
            ReadBackEveryName(library, notes, {kMatchExactly, false, false, roots}, names);
        });
    }
    EXPECT_GT(names, library.ChordCount * 12 * 4);
}

TEST(NameReadBack, EveryNameTheScanWritesReadsBackToItsNotes) {
    ChordLibrary library = DeliveredChords();
    ASSERT_GT(library.ChordCount, 90);
    int names = 0;
    ForEveryVoicedType(library, [&](const FingeredNotes& notes) {
        for (const bool hideBass : {false, true}) {
            for (const bool enharmonic : {false, true}) {
                ReadBackEveryName(library, notes, {kMatchExactly, hideBass, enharmonic}, names);
            }
        }
    });
    EXPECT_GT(names, library.ChordCount * 12 * 4);
}

}  // namespace
}  // namespace tavlo::test
