// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/midi_patches.h"

#include <algorithm>
#include <cctype>

namespace tavlo {

namespace {

// General MIDI Level 1 programs in program-number order, spelled as the
// patch list and the main window show them.
constexpr std::array<const char*, kPatchCount> kPatchNames = {"Acoustic Grand Piano",
                                                              "Bright Acoustic Piano",
                                                              "Electric Grand Piano",
                                                              "Honkytonk Piano",
                                                              "Rhodes Piano",
                                                              "Chorus Piano",
                                                              "Harpsichord",
                                                              "Clavinet",
                                                              "Celesta",
                                                              "Glockenspiel",
                                                              "Music Box",
                                                              "Vibraphone",
                                                              "Marimba",
                                                              "Xylophone",
                                                              "Tubular Bells",
                                                              "Dulcimer",
                                                              "Hammond Organ",
                                                              "Percuss. Organ",
                                                              "Rock Organ",
                                                              "Church Organ",
                                                              "Reed Organ",
                                                              "Accordion",
                                                              "Harmonica",
                                                              "Tango Accordion",
                                                              "Acoustic Guitar (nylon)",
                                                              "Acoustic Guitar (steel)",
                                                              "Electric Guitar (jazz)",
                                                              "Electric Guitar (clean)",
                                                              "Electric Guitar (muted)",
                                                              "Overdriven Guitar",
                                                              "Distortion Guitar",
                                                              "Guitar Harmonics",
                                                              "Acoustic Bass",
                                                              "Electric Bass (finger)",
                                                              "Electric Bass (pick)",
                                                              "Fretless Bass",
                                                              "Slap Bass 1",
                                                              "Slap Bass 2",
                                                              "Synth Bass 1",
                                                              "Synth Bass 2",
                                                              "Violin",
                                                              "Viola",
                                                              "Cello",
                                                              "Contra Bass",
                                                              "Tremolo Strings",
                                                              "Pizzicato Strings",
                                                              "Orchestral Harp",
                                                              "Timpani",
                                                              "String Ensemble 1",
                                                              "String Ensemble 2",
                                                              "Synth Strings 1",
                                                              "Synth Strings 2",
                                                              "Choir Aahs",
                                                              "Voice Oohs",
                                                              "Synth Voice",
                                                              "Orchestra Hit",
                                                              "Trumpet",
                                                              "Trombone",
                                                              "Tuba",
                                                              "Muted Trumpet",
                                                              "French Horn",
                                                              "Brass Section",
                                                              "Synth Brass 1",
                                                              "Synth Brass 2",
                                                              "Soprano Sax",
                                                              "Alto Sax",
                                                              "Tenor Sax",
                                                              "Baritone Sax",
                                                              "Oboe",
                                                              "English Horn",
                                                              "Bassoon",
                                                              "Clarinet",
                                                              "Piccolo",
                                                              "Flute",
                                                              "Recorder",
                                                              "Pan Flute",
                                                              "Bottle Blow",
                                                              "Shaku",
                                                              "Whistle",
                                                              "Ocarina",
                                                              "Lead 1 (square)",
                                                              "Lead 2 (saw tooth)",
                                                              "Lead 3 (calliope lead)",
                                                              "Lead 4 (chiff lead)",
                                                              "Lead 5 (charang)",
                                                              "Lead 6 (voice)",
                                                              "Lead 7 (fifths)",
                                                              "Lead 8 (bass + lead)",
                                                              "Pad 1 (new age)",
                                                              "Pad 2 (warm)",
                                                              "Pad 3 (poly synth)",
                                                              "Pad 4 (choir)",
                                                              "Pad 5 (bowed)",
                                                              "Pad 6 (metallic)",
                                                              "Pad 7 (halo)",
                                                              "Pad 8 (sweep)",
                                                              "FX 1 (rain)",
                                                              "FX 2 (sound track)",
                                                              "FX 3 (crystal)",
                                                              "FX 4 (atmo - sphere)",
                                                              "FX 5 (bright)",
                                                              "FX 6 (goblins)",
                                                              "FX 7 (echoes)",
                                                              "FX 8 (sci-fi)",
                                                              "Sitar",
                                                              "Banjo",
                                                              "Shamisen",
                                                              "Koto",
                                                              "Kalimba",
                                                              "Bagpipe",
                                                              "Fiddle",
                                                              "Shanai",
                                                              "Tinkle Bell",
                                                              "Agogo",
                                                              "Steel Drums",
                                                              "Wood block",
                                                              "Taiko Drum",
                                                              "Melodic Tom",
                                                              "Synth Drum",
                                                              "Reverse Cymbal",
                                                              "Guitar Fret Noise",
                                                              "Breath Noise",
                                                              "Seashore",
                                                              "Bird Tweet",
                                                              "Telephone Ring",
                                                              "Helicopter",
                                                              "Applause",
                                                              "Gunshot"};

// This four-iterator form of std::equal compares the lengths too, so views of different length are
// never equal. Each byte pair is compared after std::tolower, and the cast to unsigned char keeps
// bytes above 127, such as those of UTF-8, from reaching tolower as negative values.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Returns the constant table itself; it has static storage, so the reference stays valid for the
// whole run.
const std::array<const char*, kPatchCount>& GeneralMidiPatchNames() {
    return kPatchNames;
}

int ValidPatchIndex(int index) {
    // Indices out of range are pulled to the nearest end rather than refused: -5 gives 0 and 1000
    // gives kPatchCount - 1. The result always indexes a table of kPatchCount entries.
    return std::clamp(index, 0, kPatchCount - 1);
}

// Matches against the table the caller passes, not kPatchNames, so a table whose names were
// changed is searched as it stands.
std::optional<int> FindPatchIndex(const std::array<std::string, kPatchCount>& table,
                                  std::string_view text) {
    // A name typed with surrounding blanks or in other letter case still counts.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    // Trimming changes only the view. "  violin " becomes "violin", but blanks inside a name stay,
    // so "Acoustic  Bass" with two blanks finds no entry.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // Scans from index 0, so when two entries match, the lower index wins. With the General MIDI
    // names in the table, "violin" returns 40.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (SameTextIgnoringCase(table[i], text)) return static_cast<int>(i);
    }
    // Text that is empty after trimming matches only an empty name in the table. A number such as
    // "41" is compared as a name, never read as an index.
    return std::nullopt;
}

}  // namespace tavlo
