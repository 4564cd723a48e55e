// SPDX-License-Identifier: GPL-3.0-or-later
// How well Tavlo hears: the chord book's grips are rendered through the
// built-in synthesizer with the General MIDI guitars, strummed and with a
// little noise, then heard and named, and the shares compared with the
// played grips.
//
// Usage: tavlo_listen_measure BOOK.tsv [SOUNDFONT] [--every N] [--show-misses]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "app/name/namer.h"
#include "app/name/run.h"
#include "audio/offline_synth.h"
#include "audio/sound_font.h"
#include "state/chord_listen.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

using namespace tavlo;

namespace {

// General MIDI programs counted from zero; without --program, the grips take these four in turn.
constexpr int kFirstGuitar = 24;  // nylon, steel, jazz, clean
constexpr int kLastGuitar = 27;
constexpr int kHoldMs = 2000;
// Standard deviation of the Gaussian noise added to each mono sample, whose full scale is ±1.
constexpr double kNoiseLevel = 0.002;  // about -54 dB full scale, white

// One book row: the chord's key and suffix names, and the grip's frets with a negative value for a
// muted string.
struct BookGrip {
    std::string key, suffix;
    std::vector<int> frets;
};

// The header line is dropped; each row is split on whitespace into key, suffix, a discarded rank
// and up to six frets, stopping at the first field that is not a number. A missing file gives an
// empty book.
std::vector<BookGrip> ReadBook(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    std::vector<BookGrip> grips;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        BookGrip grip;
        int rank = 0;
        fields >> grip.key >> grip.suffix >> rank;
        for (int s = 0; s < 6; ++s) {
            int fret = 0;
            if (fields >> fret) grip.frets.push_back(fret);
        }
        grips.push_back(grip);
    }
    return grips;
}

// The book's chord as pitch classes; empty for a suffix not known here.
unsigned BookChord(const BookGrip& grip) {
    // Semitones above the root for each suffix the book uses.
    static const std::vector<std::pair<std::string, std::vector<int>>> kSuffixes = {
        {"major", {0, 4, 7}},
        {"minor", {0, 3, 7}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"aug", {0, 4, 8}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"69", {0, 2, 4, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"7b5", {0, 4, 6, 10}},
        {"aug7", {0, 4, 8, 10}},
        {"9", {0, 2, 4, 7, 10}},
        {"9b5", {0, 2, 4, 6, 10}},
        {"aug9", {0, 2, 4, 8, 10}},
        {"7b9", {0, 1, 4, 7, 10}},
        {"7#9", {0, 3, 4, 7, 10}},
        {"11", {0, 2, 4, 5, 7, 10}},
        {"9#11", {0, 2, 4, 6, 7, 10}},
        {"13", {0, 2, 4, 7, 9, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"maj7b5", {0, 4, 6, 11}},
        {"maj7#5", {0, 4, 8, 11}},
        {"maj9", {0, 2, 4, 7, 11}},
        {"maj11", {0, 2, 4, 5, 7, 11}},
        {"maj13", {0, 2, 4, 7, 9, 11}},
        {"m6", {0, 3, 7, 9}},
        {"m69", {0, 2, 3, 7, 9}},
        {"m7", {0, 3, 7, 10}},
        {"m7b5", {0, 3, 6, 10}},
        {"m9", {0, 2, 3, 7, 10}},
        {"m9b5", {0, 2, 3, 6, 10}},
        {"m11", {0, 2, 3, 5, 7, 10}},
        {"mmaj7", {0, 3, 7, 11}},
        {"mmaj7b5", {0, 3, 6, 11}},
        {"mmaj9", {0, 2, 3, 7, 11}},
        {"mmaj11", {0, 2, 3, 5, 7, 11}},
        {"add9", {0, 2, 4, 7}},
        {"madd9", {0, 2, 3, 7}},
        {"7b9#5", {0, 1, 4, 8, 10}},
        {"13b9", {0, 1, 4, 7, 9, 10}},
        {"13b5b9", {0, 1, 4, 6, 9, 10}},
        {"b13b9", {0, 1, 4, 7, 8, 10}},
        {"b13#9", {0, 3, 4, 7, 8, 10}},
        {"alt", {0, 4, 6}},
        {"7sg", {0, 4, 7, 10}}};
    const int root = ReadNoteName(grip.key);
    std::vector<int> tones;
    // A suffix starting with / or m/ is a major or minor triad with the named bass added; the
    // bass's distance from the root may be negative, which the fold below brings into 0..11.
    if (grip.suffix.rfind("/", 0) == 0 || grip.suffix.rfind("m/", 0) == 0) {
        const bool minor = grip.suffix[0] == 'm';
        tones = {0, minor ? 3 : 4, 7};
        tones.push_back(ReadNoteName(grip.suffix.substr(minor ? 2 : 1)) - root);
    }
    // An exact table match overrides the slash tones; an unknown suffix leaves no tones and a mask
    // of 0, which SameChord matches only to a name mask of 0.
    for (const auto& [suffix, intervals] : kSuffixes) {
        if (suffix == grip.suffix) tones = intervals;
    }
    unsigned mask = 0;
    // The double modulo keeps a pitch class in 0..11 for a negative sum: −5 % 12 is −5 in C++,
    // plus 12 gives 7, and 7 % 12 is 7.
    for (int tone : tones) mask |= 1u << (((root + tone) % 12 + 12) % 12);
    return mask;
}

// Pitch classes of a naming result: the library type's semitones placed on the result's root; an
// index outside the loaded library gives 0.
unsigned TypeMask(const Tavlo& tavlo, const name::NamedChord& chord) {
    if (chord.chordIndex < 0 || chord.chordIndex >= tavlo.chords.ChordCount) return 0;
    const ChordRecord& type = tavlo.chords.Chords[std::size_t(chord.chordIndex)];
    unsigned mask = 0;
    for (int i = 0; i < type.IntervalCount; ++i) {
        mask |= 1u << (((chord.root + type.Semitones[std::size_t(i)]) % 12 + 12) % 12);
    }
    return mask;
}

// A name that leaves the fifth out still names the full chord.
bool SameChord(unsigned named, unsigned book, int root) {
    // For root 0 the fifth is bit 7, so a name spelling C, E and Bb still matches the book's C7 of
    // C, E, G and Bb.
    const unsigned fifth = 1u << ((root + 7) % 12);
    return named == book || (named | fifth) == book;
}

// Frets as the namer's text, each followed by a blank and x for a muted string: {-1, 3, 2, 0, 1,
// 0} gives "x 3 2 0 1 0 ".
std::string FretText(const std::vector<int>& frets) {
    std::string text;
    for (int fret : frets) text += (fret < 0 ? std::string("x") : std::to_string(fret)) + " ";
    return text;
}

// For one strum each field is 0 or 1; summed, total counts strums and every other field counts
// hits among them.
struct Counts {
    int total = 0, notes = 0, bass = 0, firstName = 0, bookInThree = 0, grip = 0, heard = 0;
};

void Report(const char* label, const Counts& c) {
    auto share = [&](int n) { return c.total ? 100.0 * n / c.total : 0.0; };
    std::printf(
        "%-8s %5d strums  notes %5.1f%%  bass %5.1f%%  first name %5.1f%%  book in three %5.1f%%  "
        "grip %5.1f%%  heard %5.1f%%\n",
        label, c.total, share(c.notes), share(c.bass), share(c.firstName), share(c.bookInThree),
        share(c.grip), share(c.heard));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "usage: tavlo_listen_measure BOOK.tsv [SOUNDFONT] [--every N] [--show-misses]\n";
        return 2;
    }
    std::string soundFontPath;
    int every = 1;
    int only = -1;
    int fixedProgram = -1;
    bool showMisses = false;
    // Flags may come in any order after the book; any other word becomes the SoundFont path, the
    // last one given winning. --program fixes one program and --only measures a single row by its
    // index.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--program" && i + 1 < argc)
            fixedProgram = std::atoi(argv[++i]);
        else if (arg == "--only" && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (arg == "--every" && i + 1 < argc)
            every = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--show-misses")
            showMisses = true;
        else
            soundFontPath = arg;
    }
    const std::filesystem::path programFolder = name::ProgramFolder(argv[0]);
    // Without a path, the candidate places derived from this program's folder are searched.
    if (soundFontPath.empty()) {
        const auto found = audio::FindSoundFont(audio::SoundFontCandidates(programFolder));
        if (!found) {
            std::cerr << "no SoundFont\n";
            return 2;
        }
        soundFontPath = found->string();
    }
    name::NamerOptions options;
    options.instrument = "Guitar";
    options.matchMode = 4;  // ranked, as --listen names
    name::Namer namer(options);
    if (const std::string problem = namer.Load(programFolder); !problem.empty()) {
        std::cerr << problem << '\n';
        return 2;
    }
    Tavlo& tavlo = namer.State();
    audio::OfflineSynth synth(soundFontPath);
    if (!synth.Open()) {
        std::cerr << synth.Problem() << '\n';
        return 2;
    }
    const std::vector<BookGrip> book = ReadBook(argv[1]);
    // A fixed seed makes the strum spreads and the noise repeat from run to run.
    std::mt19937 random(37);
    std::normal_distribution<float> noise(0.0f, float(kNoiseLevel));
    std::vector<Counts> perProgram(kLastGuitar - kFirstGuitar + 1);
    Counts all;
    double hearingMs = 0;
    // Read once: its base key and open-string pitches turn each book fret into the MIDI key the
    // strum plays.
    const ListeningNeck listening = CurrentListeningNeck(tavlo);
    for (std::size_t g = 0; g < book.size(); g += std::size_t(every)) {
        const BookGrip& grip = book[g];
        if (only >= 0 && int(g) != only) continue;
        // The program follows the count of rows taken, not the row index: with --every 3, rows 0,
        // 3, 6, 9 and 12 get programs 24, 25, 26, 27 and 24.
        const int program =
            fixedProgram >= 0 ? fixedProgram : kFirstGuitar + int(g / std::size_t(every)) % 4;
        // Drawn after the --only check, so a row measured alone gets a different spread and noise
        // than in a full run.
        const int arpeggio = std::uniform_int_distribution<int>(15, 35)(random);
        // What the played grip is named when clicked.
        const name::Naming played = namer.Name(FretText(grip.frets));
        // playedNotes collects the sounding strings' pitch classes; lowest, the lowest key, gives
        // the bass the hearing should report.
        unsigned playedNotes = 0;
        int lowest = 1000;
        for (std::size_t s = 0; s < grip.frets.size(); ++s) {
            if (grip.frets[s] < 0) continue;
            const int key = listening.baseKey + listening.neck.openPitches[s] + grip.frets[s];
            playedNotes |= 1u << (key % 12);
            lowest = std::min(lowest, key);
        }
        // Render: the press, the hold, the release and the sound's end.
        tavlo.midi.PatchIndex = program;
        tavlo.midi.ArpeggioValue = arpeggio;
        tavlo.midi.MidiSoundChordFlag = true;
        tavlo.midiOut = &synth;
        tavlo.clock = &synth;
        OpenMidiOutput(tavlo);
        // The synthesizer's sample buffer grows across the whole run, so this strum's samples
        // start at from.
        const std::size_t from = synth.Samples().size();
        const std::int64_t start = synth.MonotonicMs();
        SoundFingeredChord(tavlo, kSoundPress);
        // Waits out what is left of the hold, counting from the press, so a slow strum does not
        // lengthen it.
        synth.WaitMs(kHoldMs - int(synth.MonotonicMs() - start));
        SoundFingeredChord(tavlo, kSoundRelease);
        const std::vector<std::int16_t>& samples = synth.Samples();
        std::vector<float> mono;
        // Interleaved stereo pairs become mono: (left + right) / 65536 stays within ±1, then noise
        // is added. Only the samples up to the release are heard.
        for (std::size_t i = from; i + 1 < samples.size(); i += 2) {
            mono.push_back((float(samples[i]) + float(samples[i + 1])) / 65536.0f + noise(random));
        }
        // The ring-out, up to 5000 ms, is rendered past the copied samples so that it does not
        // sound at the start of the next grip.
        synth.RenderUntilSilent(5000);
        CloseMidiOutput(tavlo);

        // Only hearing and naming are timed; the rendering is not.
        const auto t0 = std::chrono::steady_clock::now();
        const HeardGrip heard = HearGrip(tavlo, mono, audio::kSampleRate);
        name::Naming named;
        if (heard.grip) named = namer.Name(VoicingFretsText(*heard.grip));
        hearingMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();

        unsigned heardNotes = 0;
        // Both note sets are pitch-class masks, so notes scores a hit only on the same classes,
        // octaves aside, with none missing or extra.
        for (int note : heard.chord.notes) heardNotes |= 1u << note;
        Counts c;
        c.total = 1;
        c.heard = heard.chord.heard ? 1 : 0;
        c.notes = heardNotes == playedNotes ? 1 : 0;
        c.bass = heard.chord.bass == lowest % 12 ? 1 : 0;
        // The heard grip's first six frets must equal the book's, so a book row with fewer than
        // six frets never scores.
        c.grip = heard.grip && std::vector<int>(heard.grip->frets.begin(),
                                                heard.grip->frets.begin() + 6) == grip.frets;
        const auto& playedNames = played.result.results;
        const auto& heardNames = named.result.results;
        c.firstName = !playedNames.empty() && !heardNames.empty() &&
                      playedNames[0].name == heardNames[0].name;
        const unsigned bookChord = BookChord(grip);
        // A hit when any of the first three heard names, its type's tones placed on its root,
        // equals the book chord, a missing fifth allowed.
        for (std::size_t i = 0; i < std::min<std::size_t>(3, heardNames.size()); ++i) {
            if (SameChord(TypeMask(tavlo, heardNames[i]), bookChord, heardNames[i].root))
                c.bookInThree = 1;
        }
        // With --only the row is printed whether it missed or not.
        if (showMisses && (!c.notes || !c.bass || !c.firstName || only >= 0)) {
            std::printf("miss %s %s [%s] program %d: heard", grip.key.c_str(), grip.suffix.c_str(),
                        FretText(grip.frets).c_str(), program);
            for (int key : heard.chord.keys) std::printf(" %d", key);
            std::printf(" played");
            for (std::size_t s = 0; s < grip.frets.size(); ++s) {
                if (grip.frets[s] >= 0)
                    std::printf(" %d",
                                listening.baseKey + listening.neck.openPitches[s] + grip.frets[s]);
            }
            if (heard.grip) std::printf(" grip %s", VoicingFretsText(*heard.grip).c_str());
            std::printf(" names %s / %s\n", playedNames.empty() ? "-" : playedNames[0].name.c_str(),
                        heardNames.empty() ? "-" : heardNames[0].name.c_str());
        }
        Counts& p = perProgram[std::size_t(program - kFirstGuitar)];
        // Each strum adds to its program's row and to the overall row.
        for (Counts* counts : {&p, &all}) {
            counts->total += c.total;
            counts->notes += c.notes;
            counts->bass += c.bass;
            counts->firstName += c.firstName;
            counts->bookInThree += c.bookInThree;
            counts->grip += c.grip;
            counts->heard += c.heard;
        }
    }
    for (int program = kFirstGuitar; program <= kLastGuitar; ++program) {
        Report(("GM " + std::to_string(program)).c_str(),
               perProgram[std::size_t(program - kFirstGuitar)]);
    }
    Report("all", all);
    // The targets are printed for comparison only; the exit status is 0 whether they are met or
    // not.
    std::printf(
        "targets: notes >= 90%%, bass >= 95%%, first name >= 88%%, book in three >= 85%%\n");
    std::printf("hearing and naming: %.2f ms per strum on average\n",
                all.total ? hearingMs / all.total : 0.0);
    return 0;
}
