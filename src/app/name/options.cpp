// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/options.h"
#include "analysis/chord_naming.h"
#include "library/instrument.h"
#include "midi_in/chord_landing.h"
#include "views/chart_sheet.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace tavlo::name {

namespace {

// Turns tavlo-name's argument list into a NamerOptions and checks that the options given fit
// together. ParseArguments walks the arguments once. Anything not starting with '-' becomes a
// positional argument, as does anything after "--". A value option takes its value after '=' or
// from the next argument, and any other name must be a switch; the first refusal stops the walk.
// CheckCombination then picks one mode by priority and refuses options that belong to another
// mode. Every reader reports a refusal as a non-empty message and success as an empty string.
constexpr int kMaxCapo = 12;

// In the order of ScanMatchMode.
constexpr std::array<std::string_view, 5> kModeWords = {"exact", "loose", "very-loose", "bass",
                                                        "ranked"};

// The chart options count as value options only in a build with charts; otherwise they fall
// through to SetSwitch and are refused as unknown.
bool IsValueOption(std::string_view name) {
    return name == "--data" || name == "--instrument" || name == "--tuning" || name == "--notes" ||
           name == "--capo" || name == "--mode" || name == "--voicings" || name == "--bass" ||
           name == "--span" || name == "--limit" || name == "--wav" || name == "--patch" ||
           name == "--arpeggio" || name == "--seconds" || name == "--landing" ||
           name == "--transpose" ||
           (kChartsBuilt && (name == "--chart" || name == "--scale" || name == "--pdf"));
}

// A whole number within low..high, or an error naming the option.
std::string ReadWholeNumber(std::string_view name, std::string_view value, int low, int high,
                            std::optional<int>& number) {
    // from_chars accepts a leading minus, so "--transpose -3" reads -3. Requiring ptr == last
    // refuses trailing text, so "12x" is refused. An empty value fails to parse. On any refusal
    // `number` is left untouched.
    int read = 0;
    const char* last = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), last, read);
    if (ec != std::errc() || ptr != last || read < low || read > high) {
        return std::string(name) + " takes a number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not \"" + std::string(value) + "\"";
    }
    number = read;
    return {};
}

// Seconds with up to three decimals ("2", "0.5", "1.25"), more than 0 and at most a minute.
std::string ReadSeconds(std::string_view value, std::optional<int>& holdMs) {
    const std::string refused =
        "--seconds takes a time from 0.001 to 60 seconds, not \"" + std::string(value) + "\"";
    // Splits at the first '.', and without one substr takes the whole value. For "1.25" the whole
    // part 1 gives 1000 ms and the decimals "25" give 250, so 1250 ms. ".5" has an empty whole
    // part and is refused.
    const std::size_t point = value.find('.');
    std::optional<int> whole;
    // The whole part's own message is dropped in favour of the one message about seconds.
    if (!ReadWholeNumber("--seconds", value.substr(0, point), 0, 60, whole).empty()) return refused;
    int ms = *whole * 1000;
    if (point != std::string_view::npos) {
        const std::string_view decimals = value.substr(point + 1);
        if (decimals.empty() || decimals.size() > 3) return refused;
        std::optional<int> fraction;
        if (!ReadWholeNumber("--seconds", decimals, 0, 999, fraction).empty()) return refused;
        // Pads the decimals to milliseconds: "5" becomes 500, "25" becomes 250, and "125" stays
        // 125.
        for (std::size_t i = decimals.size(); i < 3; ++i) *fraction *= 10;
        ms += *fraction;
    }
    // Catches "0" and "0.000", which pass the parts' ranges, and anything past a minute such as
    // "60.5".
    if (ms <= 0 || ms > 60'000) return refused;
    holdMs = ms;
    return {};
}

// Reads into a plain int because the capo is not optional; the message names the range that
// kMaxCapo gives.
std::string ReadCapo(std::string_view value, int& capo) {
    const char* last = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), last, capo);
    if (ec != std::errc() || ptr != last || capo < 0 || capo > kMaxCapo) {
        return "--capo takes a fret from 0 to 12, not \"" + std::string(value) + "\"";
    }
    return {};
}

// The position in kModeWords is the mode number, so "very-loose" gives 2. Matching is exact and
// case-sensitive.
std::string ReadMode(std::string_view value, int& mode) {
    for (std::size_t i = 0; i < kModeWords.size(); ++i) {
        if (value == kModeWords[i]) {
            mode = static_cast<int>(i);
            return {};
        }
    }
    return "--mode takes exact, loose, very-loose, bass or ranked, not \"" + std::string(value) +
           "\"";
}

// Each name matches at most one branch. Text options are stored unchecked and give an empty
// result. Numeric options return their reader's refusal.
std::string SetValue(NamerOptions& options, std::string_view name, const std::string& value) {
    if (name == "--data") options.dataDir = value;
    if (name == "--instrument") options.instrument = value;
    if (name == "--tuning") options.tuning = value;
    if (name == "--notes") options.notes = value;
    if (name == "--capo") {
        // Recorded before the value is read, so --cff refuses any --capo, "auto" included.
        options.capoGiven = true;
        // "auto" leaves the capo number as it is and only sets capoAuto, which CheckCombination
        // accepts only with --song.
        if (value == "auto") {
            options.capoAuto = true;
            return {};
        }
        return ReadCapo(value, options.capo);
    }
    if (name == "--mode") {
        // modeGiven keeps ParseArguments from replacing the mode for --midi and --listen.
        options.modeGiven = true;
        return ReadMode(value, options.matchMode);
    }
    if (name == "--landing") {
        return ReadWholeNumber(name, value, kMinLandingMs, kMaxLandingMs, options.landingMs);
    }
    if (name == "--transpose") return ReadWholeNumber(name, value, -11, 11, options.transpose);
    if (name == "--voicings") options.voicings = value;
    if (name == "--bass") options.bass = value;
    if (name == "--span") return ReadWholeNumber(name, value, 3, 6, options.span);
    if (name == "--limit") return ReadWholeNumber(name, value, 1, 1000000, options.limit);
    if (name == "--wav") options.wav = value;
    if (name == "--patch") return ReadWholeNumber(name, value, 0, 127, options.patch);
    if (name == "--arpeggio") return ReadWholeNumber(name, value, 0, 1000, options.arpeggio);
    if (name == "--seconds") return ReadSeconds(value, options.holdMs);
    if (name == "--chart") options.chart = value;
    if (name == "--pdf") options.pdf = value;
    if (name == "--scale") return ReadWholeNumber(name, value, 1, 8, options.scale);
    return {};
}

// Switches without a value; false when the name is none of them.
bool SetSwitch(NamerOptions& options, std::string_view name) {
    // Each assignment yields true, so a matched switch returns true; giving a switch twice does no
    // harm.
    if (name == "--hide-bass") return options.hideBass = true;
    if (name == "--sharps") return options.sharps = true;
    if (name == "--json") return options.json = true;
    if (name == "--batch") return options.batch = true;
    if (name == "--cff") return options.cff = true;
    if (name == "--midi") return options.midi = true;
    if (name == "--listen") return options.listen = true;
    if (name == "--song") return options.song = true;
    if (name == "--help" || name == "-h") return options.help = true;
    if (name == "--version") return options.version = true;
    // When both are given, the last one wins: "--left-handed --right-handed" gives false.
    if (kChartsBuilt && (name == "--left-handed" || name == "--right-handed")) {
        options.leftHanded = name == "--left-handed";
        return true;
    }
    return false;
}

// Every positional argument goes to both fields, and the mode decides which one is used. The frets
// are joined by blanks, so "x" and "3" give "x 3".
void AddFrets(NamerOptions& options, const std::string& arg) {
    if (!options.frets.empty()) options.frets += ' ';
    options.frets += arg;
    options.files.push_back(arg);
}

// Each chord file brings its own instrument, tuning and capo.
std::string CheckChordFileCombination(const NamerOptions& options) {
    // Checked before the conflicts with other options, so "--cff --batch" reports the batch
    // conflict even when --capo is also given.
    if (options.batch) return "--cff and --batch cannot be used together";
    if (options.instrument || options.tuning || options.notes || options.capoGiven) {
        return "--cff takes the instrument, tuning and capo from each chord file; "
               "--instrument, --tuning, --notes and --capo cannot be used with it";
    }
    if (options.files.empty()) return "no chord files given";
    return {};
}

// Each positional argument is a chord of the sheet.
std::string CheckChartCombination(const NamerOptions& options) {
    if (options.batch || options.voicings || options.cff || options.wav) {
        return "--chart draws the chords given; it cannot be used with --batch, --voicings, "
               "--cff or --wav";
    }
    // Only reached when --chart was given, so the optional holds a path here.
    const std::string file = options.chart->string();
    if (ChartFileKindOf(file) == ChartFileKind::Unknown) {
        return "--chart writes a .png, .svg or .pdf file, not \"" + file + "\"";
    }
    // A scale is refused for .svg and .pdf charts, whose size it does not set.
    if (options.scale && ChartFileKindOf(file) != ChartFileKind::Png) {
        return "--scale sets the size of a .png picture";
    }
    if (options.files.empty())
        return "--chart needs a chord: frets (\"x32010\") or a name (\"G7\")";
    return {};
}

// The positional arguments are MIDI files.
std::string CheckMidiCombination(const NamerOptions& options) {
    if (options.batch || options.voicings || options.cff || options.wav || options.chart) {
        return "--midi names the chords of MIDI files; it cannot be used with --batch, "
               "--voicings, --cff, --wav or --chart";
    }
    if (options.tuning && options.notes) return "--tuning and --notes cannot be used together";
    if (options.files.empty()) return "no MIDI files given";
    return {};
}

// Each positional argument is a recording; the instrument hears it.
std::string CheckListenCombination(const NamerOptions& options) {
    if (options.batch || options.cff || options.voicings || options.wav || options.chart) {
        return "--listen names recordings; it cannot be used with --batch, --cff, --voicings, "
               "--wav or --chart";
    }
    if (options.files.empty()) return "no recordings given";
    return {};
}

// Each positional argument is a song file.
std::string CheckSongCombination(const NamerOptions& options) {
    if (options.batch || options.voicings || options.cff || options.wav || options.chart) {
        return "--song reads song files; it cannot be used with --batch, --voicings, --cff, "
               "--wav or --chart";
    }
    if (options.files.empty()) return "no song files given";
    // --pdf needs exactly one song file and plain output, and it must end in ".pdf".
    if (options.pdf && (options.files.size() != 1 || options.json)) {
        return "--pdf writes the page of one song; give one file and no --json";
    }
    if (options.pdf && !options.pdf->string().ends_with(".pdf")) {
        return "--pdf writes a .pdf file, not \"" + options.pdf->string() + "\"";
    }
    return {};
}

// --help and --version skip every check. After that the first mode present decides: midi, listen,
// song, chart, cff, then voicings, batch and the single fingering. An option that belongs to one
// mode is refused once the checks have passed that mode without it, so "--landing 300" without
// --midi is refused right after the midi check.
std::string CheckCombination(const NamerOptions& options) {
    if (options.help || options.version) return {};
    if (options.midi) return CheckMidiCombination(options);
    if (options.landingMs) return "--landing goes with --midi";
    if (options.listen) return CheckListenCombination(options);
    if (options.song) return CheckSongCombination(options);
    // transpose is an optional, so "--transpose 0" without --song is refused as well.
    if (options.transpose) return "--transpose goes with --song";
    if (options.pdf) return "--pdf goes with --song";
    if (options.capoAuto) return "--capo auto goes with --song";
    if (options.chart) return CheckChartCombination(options);
    if (options.leftHanded || options.scale) {
        return "--left-handed, --right-handed and --scale go with --chart";
    }
    if (options.cff) return CheckChordFileCombination(options);
    // Reached only in the voicings, batch and single-fingering modes.
    if (options.tuning && options.notes) return "--tuning and --notes cannot be used together";
    if (options.voicings && (options.batch || !options.frets.empty())) {
        return "--voicings lists the grips of a chord; give no frets and no --batch";
    }
    // With --voicings, the batch and frets conflicts above are the only remaining checks.
    if (options.voicings) return {};
    if (options.bass || options.span || options.limit) {
        return "--bass, --span and --limit go with --voicings";
    }
    if (options.batch && !options.frets.empty()) {
        return "--batch reads the frets from standard input; give none on the command line";
    }
    // Neither --batch nor any frets leaves nothing to name.
    if (!options.batch && options.frets.empty()) return "no frets given";
    if (options.wav && options.batch)
        return "--wav renders one fingering; it cannot be used with --batch";
    // "--wav=" yields an empty path, which is refused here.
    if (options.wav && options.wav->empty()) return "--wav needs a file name";
    if (!options.wav && (options.patch || options.arpeggio || options.holdMs)) {
        return "--patch, --arpeggio and --seconds go with --wav";
    }
    return {};
}

}  // namespace

// Parsing stops at the first refusal and returns the options as far as they were read. When every
// argument is accepted, the combination check runs and its message becomes the error.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    NamerOptions& options = parsed.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; a later "--" and a lone "-" are positional
        // arguments.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || arg == "--") {
            if (arg == "--" && !optionsEnded) {
                optionsEnded = true;
            } else {
                AddFrets(options, arg);
            }
            continue;
        }
        const std::size_t equals = arg.find('=');
        // The name is the text before '=', or the whole argument when there is none.
        const std::string_view name = std::string_view(arg).substr(0, equals);
        if (IsValueOption(name)) {
            // A value option at the very end with no '=' has no value to take.
            if (equals == std::string::npos && i + 1 >= args.size()) {
                parsed.error = std::string(name) + " needs a value";
                return parsed;
            }
            // "--capo=3" and "--capo 3" read alike. The separate form takes the next argument even
            // when it starts with '-', so "--tuning --json" uses "--json" as the tuning.
            const std::string value =
                equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
            parsed.error = SetValue(options, name, value);
        } else if (equals != std::string::npos || !SetSwitch(options, name)) {
            parsed.error = "unknown option " + arg;
        }
        if (!parsed.error.empty()) return parsed;
    }
    // The mode defaults below are applied even when the combination was refused.
    parsed.error = CheckCombination(options);
    // Keys from MIDI are named as a player names them, unless asked otherwise.
    if (options.midi && !options.modeGiven) options.matchMode = kMatchAsPlayersNameIt;
    // A heard chord is named as a player would name it first.
    if (options.listen && !options.modeGiven) options.matchMode = kMatchAsPlayersNameIt;
    return parsed;
}

// Returns a string literal, so the pointer stays valid for the whole run.
const char* UsageText() {
    return R"(Usage: tavlo-name [OPTIONS] FRETS
       tavlo-name [OPTIONS] --batch < FILE
       tavlo-name [OPTIONS] --voicings CHORD
       tavlo-name [OPTIONS] --cff FILE...
       tavlo-name [OPTIONS] --midi FILE.mid...
       tavlo-name [OPTIONS] --listen FILE...
       tavlo-name [OPTIONS] --song FILE...

Names the chord that a fingering sounds, or lists the grips of a chord.

FRETS gives one fret per string, from the first (lowest) string: "x32010"
when every fret is a single digit, otherwise separated by blanks or commas
("x 10 12 12 11 10"); x marks a string that is not played. Frets count from
the nut, also with a capo.

Options:
  --instrument NAME  instrument of the instruments file (letter case ignored)
  --tuning NAME      tuning of that instrument (letter case ignored)
  --notes "E A D G B E"
                     tune the strings to these notes, lowest first (3 to 6,
                     sharps or flats); without --instrument frets up to 24;
                     a trailing ' raises a string an octave ("G' C E A"),
                     or every note has its octave ("G4 C4 E4 A4"; the
                     octave goes with the letter: Cb4 is B3)
  --capo N           capo at fret N (0 to 12)
  --mode MODE        exact (the default), loose, very-loose, bass or ranked
                     (every name of very-loose, the one a player would say
                     first)
  --hide-bass        no bass note after the chord name
  --sharps           spell the chord notes with sharps only, also when
                     Tavlo.opt says PlayerSpelling=1 (roots as lead sheets
                     in C write them, Bb D F, no double sharps or flats)
  --json             print one JSON object
  --batch            read one FRETS per line from standard input and print
                     one JSON object per line
  --voicings CHORD   list every grip of CHORD, best first, with the fingers
                     that hold it (1 index to 4 little finger, 0 open, x
                     muted): a name as Tavlo writes it ("C", "Cmaj7",
                     "F#m7b5", "D/F#"), a chord symbol ("CMA7", "C-7",
                     "Ch7", "C7alt", "C67"), or its notes with the root
                     first ("C E G Bb"); "N.C." has no grips. With --json
                     also "name" (as Tavlo writes it) and "notes" (pitch
                     classes, C = 0, the bass included), and each grip's
                     "fingering", one number a string (-1 muted, 0 open)
  --bass NOTE        with --voicings: only grips with NOTE as lowest note
  --span N           with --voicings: frets the hand spans, 3 to 6 (4)
  --limit N          with --voicings: list only the first N grips
  --cff FILE...      name the chord stored in each chord file (.cff) as
                     opening it in Tavlo would: its own instrument, tuning,
                     capo and frets; a chord type the file brings takes part.
                     Nothing is saved. One line per file; exit status 2 when
                     any file could not be named
  --midi FILE.mid... name the chords of each Standard MIDI File (format 0 or
                     1) over time: keys that sound together, held down or by
                     the sustain pedal, count as a chord once they are three
                     or more and have held for the landing time; the drums'
                     channel 10 is not heard. One line per chord: bar, beat,
                     seconds, name and the grip that plays exactly those keys
                     on the instrument (else the first grip of the chord);
                     with --json one line per file. --mode is ranked unless
                     given. Exit status 2 when any file could not be read
  --landing MS       with --midi: how long keys must hold still before they
                     count as a chord, 0 to 2000 milliseconds (200)
  --listen FILE...   name the strum recorded in each sound file (WAV, FLAC,
                     Ogg; 8 to 96 kHz; at most 60 seconds and 64 MB): the
                     notes heard, the bass, the names (--mode ranked unless
                     --mode is given) and the likeliest grip on the
                     instrument. One line per file, or one JSON object per
                     line with --json; exit status 2 when any file holds no
                     chord ("no chord heard") or cannot be read
  --song FILE...     list the chords of each ChordPro song (.cho, .crd,
                     .chopro, .chordpro, .pro, or chords over lyrics in plain
                     text) with the grips chosen for the whole song on the
                     instrument; with --json one line per file, every chord
                     in song order with its notes, frets and fingers. Exit
                     status 2 when any file could not be read
  --transpose N      with --song: move the song N semitones (-11 to 11),
                     spelled in the new key
  --capo auto        with --song: the capo (0 to 7) whose grips come
                     easiest; --capo N sets it, else the song's {capo}
  --data DIR         read Chords.dat, Instrums.dat and Tavlo.ini from DIR
                     instead of the folder Tavlo uses (and Tavlo.opt, whose
                     octave marks raise re-entrant strings such as the
                     ukulele's high G)
  --wav FILE         also sound the fingering through the built-in
                     synthesizer, as a click on the chord chart does, into
                     FILE (16-bit PCM WAV, 44.1 kHz stereo); needs no sound card
  --patch N          General MIDI program 0 to 127 (default: the workspace's)
  --arpeggio MS      wait after each string's note, 0 to 1000 milliseconds
                     (default: the workspace's)
  --seconds S        how long the chord is held from the press to the release
                     (default 2); the release never cuts the arpeggio short
  --help             show this help
  --version          show the version

Without --instrument, --tuning or --notes the instrument and tuning of the
workspace (Tavlo.ini) serve.

The data files are those Tavlo uses: beside the program when its folder holds
Tavlo.ini and can be written to, else in $XDG_DATA_HOME/tavlo
(~/.local/share/tavlo), filled from the installed ones at the first use.

Exit status: 0 when named (also when no chord fits), 2 on bad input or
unreadable data files, with --listen when a file holds no chord or cannot
be read, and with --wav when no string sounds, every note lies above the
highest MIDI key (G9), no SoundFont is installed or the file cannot be
written (no file is left behind then).
)";
}

}  // namespace tavlo::name
