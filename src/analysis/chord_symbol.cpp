// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chord_symbol.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/quoted.h"
#include "theory/intervals.h"

namespace tavlo {

namespace {

// The tones a symbol builds, degree by degree; -1 where the degree is absent.
struct Build {
    int third = 4;  // 4, 3 (minor), -1 (power chord, sus)
    int fifth = 7;  // 7, 6 (b5), 8 (#5), -1
    bool fifthAsked = false;
    bool sixth = false;
    int seventh = -1;   // 10 (b7), 11 (7), 9 (bb7)
    int extension = 0;  // 7, 9, 11 or 13: the number that sets the seventh and the tones below
    bool majorSeventh = false;
    bool diminished = false;
    bool delta = false;                // a Δ without a number is the major seventh
    std::vector<std::string> added;    // interval names: "9", "b9", "#11", "4", "2"
    std::vector<int> omitted;          // simple degrees: 3, 5, 2 (the ninth) ...
    std::vector<std::string> altered;  // "b9", "#9", "#11", "b13"
};

class SymbolReader {
  public:
    SymbolReader(std::string_view text, std::string_view root) : rest_(text), root_(root) {}

    std::optional<SymbolTones> Read() {
        const std::string_view whole = rest_;
        const std::string_view quality = ReadQuality();
        // "Cm5" is a minor chord without a third, or a minor chord with a
        // flat fifth written carelessly: nobody can say which.
        if (!quality.empty() && rest_.starts_with("5") && !rest_.starts_with("5/")) {
            const std::string root(root_);
            const std::string written = root + std::string(quality);
            refusal_.reason = Quoted(written + "5") + " reads two ways: write " +
                              Quoted(root + "5") + " for the power chord, or " +
                              Quoted(written + "(b5)") + " for a flat fifth";
            return std::nullopt;
        }
        while (!rest_.empty()) {
            const std::string_view before = rest_;
            if (!ReadToken()) {
                if (refusal_.reason.empty()) {
                    refusal_ = {Quoted(before) + " is no part of a chord symbol", true};
                }
                return std::nullopt;
            }
        }
        if (depth_ != 0) {
            refusal_.reason = "a \"(\" in " + Quoted(whole) + " is not closed";
            return std::nullopt;
        }
        return Compose();
    }

    const SymbolRefusal& Refusal() const { return refusal_; }

  private:
    bool Eat(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    bool NextIsDigit() const {
        return !rest_.empty() && rest_.front() >= '1' && rest_.front() <= '9';
    }

    int Number() {
        int value = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9' && value < 100) {
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        return value;
    }

    bool EatMajorMark() {
        if (Eat("maj") || Eat("Maj") || Eat("MAJ") || EatDelta()) return true;
        // "MA7", "Ma7"; but "Madd9" is M then add9.
        if (!rest_.starts_with("Madd") && (Eat("MA") || Eat("Ma"))) return true;
        return Eat("M");
    }
    bool EatMinorMark() {
        return Eat("MIN") || Eat("MI") || Eat("Mi") || Eat("min") || Eat("mi") || Eat("m") ||
               Eat("-");
    }
    bool EatDelta() {
        // U+0394 GREEK CAPITAL LETTER DELTA and U+2206 INCREMENT, in UTF-8.
        if (Eat("\xCE\x94") || Eat("\xE2\x88\x86")) {
            b_.delta = true;
            return true;
        }
        return false;
    }
    bool EatDiminished() {
        // "°" (U+00B0) and "º" (U+00BA), in UTF-8.
        return Eat("dim") || Eat("\xC2\xB0") || Eat("\xC2\xBA") ||
               (rest_.starts_with("o") && !rest_.starts_with("omit") && Eat("o"));
    }
    bool EatHalfDiminished() {
        return Eat("\xC3\xB8") || Eat("\xC3\x98") || Eat("h");  // ø, Ø, h
    }
    bool EatSharp() { return Eat("#") || Eat("\xE2\x99\xAF") || Eat("+"); }  // ♯
    bool EatFlat() { return Eat("b") || Eat("\xE2\x99\xAD") || Eat("-"); }   // ♭

    // The quality right after the root: major (nothing), minor, diminished,
    // half-diminished, augmented. Returns a major or minor mark as written.
    std::string_view ReadQuality() {
        while (Eat(" ")) {
        }
        const std::string_view start = rest_;
        auto written = [&] { return start.substr(0, start.size() - rest_.size()); };
        if (rest_.starts_with("MI") || rest_.starts_with("Mi")) {
            EatMinorMark();
            b_.third = 3;
            return written();
        }
        if (EatMajorMark()) {
            // "CM", "Cmaj": the major triad, unless a seventh follows.
            b_.majorSeventh = NextIsDigit() || b_.delta;
            return written();
        }
        if (EatMinorMark()) {
            b_.third = 3;
            return written();
        }
        if (EatDiminished()) {
            b_.third = 3;
            b_.fifth = 6;
            b_.fifthAsked = b_.diminished = true;
        } else if (EatHalfDiminished()) {
            b_.third = 3;
            b_.fifth = 6;
            b_.fifthAsked = true;
            b_.seventh = 10;
        } else if (Eat("aug") || Eat("+")) {
            b_.fifth = 8;
            b_.fifthAsked = true;
        }
        return {};
    }

    bool ReadToken() {
        if (Eat("(")) return ++depth_ > 0;
        if (Eat(")")) return --depth_ >= 0 || Unbalanced();
        if (Eat(",") || Eat(" ")) return true;
        if (rest_.starts_with("dom") && Eat("dom")) return NextIsDigit();  // "Cdom7" is C7
        if (Eat("alt")) {
            // The altered dominant: Tavlo reads it as 7#5#9.
            if (b_.extension == 0) b_.extension = 7;
            b_.fifth = 8;
            b_.fifthAsked = true;
            b_.altered.push_back("#9");
            return true;
        }
        const bool chordSet = b_.extension != 0 || b_.sixth;
        if (chordSet && !b_.majorSeventh && EatMajorMark()) {
            // "o7M7", "6M7": a major seventh beside the chord's own seventh or sixth.
            if (!Eat("7")) return false;
            b_.added.push_back("7");
            return true;
        }
        if (EatMajorMark()) {
            b_.majorSeventh = true;
            if (NextIsDigit()) return ReadNumber();
            if (b_.extension == 0) b_.extension = 7;
            return true;
        }
        if (Eat("sus")) return ReadSus();
        if (Eat("add")) return ReadAdded();
        if (Eat("omit") || Eat("no")) {
            Eat(" ");
            if (!NextIsDigit()) return false;
            const int degree = Number();
            b_.omitted.push_back(degree > 7 ? degree - 7 : degree);
            return true;
        }
        if (Eat("aug")) {
            b_.fifth = 8;
            b_.fifthAsked = true;
            return true;
        }
        if (EatDiminished()) {
            // "C7dim5" is rare; a "°" after a number is the diminished chord.
            b_.diminished = true;
            b_.third = 3;
            b_.fifth = 6;
            b_.fifthAsked = true;
            return true;
        }
        if (EatSharp()) {
            if (NextIsDigit()) return Alter("#");
            b_.fifth = 8;  // "C7+": augmented
            b_.fifthAsked = true;
            return true;
        }
        if (EatFlat()) return NextIsDigit() && Alter("b");
        if (NextIsDigit()) return ReadNumber();
        if (Eat("/")) {
            if (b_.sixth && Eat("9")) {
                b_.added.push_back("9");  // "6/9"
                return true;
            }
            if (b_.extension >= 7 && Eat("6")) {
                b_.added.push_back("13");  // "7/6": the sixth above a seventh is its 13
                return true;
            }
        }
        return false;
    }

    bool Unbalanced() {
        refusal_.reason = "a \")\" closes no \"(\"";
        return false;
    }

    bool ReadSus() {
        if (Eat("2")) {
            b_.third = -1;
            b_.added.push_back("2");
        } else {
            Eat("4");
            b_.third = -1;
            b_.added.push_back("4");
        }
        return true;
    }

    bool ReadAdded() {
        std::string accidental;
        if (EatSharp()) accidental = "#";
        if (accidental.empty() && EatFlat()) accidental = "b";
        if (!NextIsDigit()) return false;
        const int degree = Number();
        // add2 and add9 are one tone, as are add4 and add11, add6 and add13.
        const int compound = degree < 7 ? degree + 7 : degree;
        if (compound != 9 && compound != 11 && compound != 13) return false;
        if (degree == 13 && accidental.empty() && !b_.sixth) {
            b_.sixth = true;
            return true;
        }
        b_.added.push_back(accidental + std::to_string(compound));
        return true;
    }

    bool Alter(const std::string& accidental) {
        const int degree = Number();
        const int simple = degree > 7 ? degree - 7 : degree;
        if (simple == 5) {
            b_.fifth = accidental == "#" ? 8 : 6;
            b_.fifthAsked = true;
            return true;
        }
        // b9 #9 #11 b13, also written as b2 #2 #4 b6.
        const bool upper = ((simple == 2) || (simple == 4 && accidental == "#") ||
                            (simple == 6 && accidental == "b"));
        if (!upper) return false;
        b_.altered.push_back(accidental + std::to_string(simple + 7));
        return true;
    }

    // 6, 69, 7, 9, 11, 13 set the chord; 5 is the power chord; 2 and 4 stand
    // for add9 and sus4. A number after the chord is set adds that tone.
    bool ReadNumber() {
        const int number = Number();
        if (b_.extension != 0 || b_.sixth) {
            if (number == 9 || number == 11 || number == 13) {
                b_.added.push_back(std::to_string(number));
                return true;
            }
            // "7(6)": the sixth above a seventh is its 13.
            if (number == 6 && b_.extension >= 7) {
                b_.added.push_back("13");
                return true;
            }
            return false;
        }
        switch (number) {
            case 6:
                b_.sixth = true;
                return true;
            case 69:
                b_.sixth = true;
                b_.added.push_back("9");
                return true;
            case 67:  // a seventh with its sixth, the 13
                b_.extension = 7;
                b_.added.push_back("13");
                return true;
            case 7:
            case 9:
            case 11:
            case 13:
                b_.extension = number;
                return true;
            case 5:
                b_.third = -1;
                b_.fifthAsked = true;
                return true;
            case 2:
                b_.added.push_back("9");
                return true;
            case 4:
                b_.third = -1;
                b_.added.push_back("4");
                return true;
            default:
                return false;
        }
    }

    // The tones, the root first, then upward; a later alteration of a degree
    // replaces its natural tone.
    std::optional<SymbolTones> Compose() const {
        std::vector<std::string> names = {"1"};
        auto degreeOmitted = [this](int simple) {
            return std::find(b_.omitted.begin(), b_.omitted.end(), simple) != b_.omitted.end();
        };
        auto alteredDegree = [this](int compound) {
            return std::any_of(
                b_.altered.begin(), b_.altered.end(),
                [compound](const std::string& a) { return std::stoi(a.substr(1)) == compound; });
        };
        if (b_.third >= 0 && !degreeOmitted(3)) names.push_back(b_.third == 3 ? "b3" : "3");
        const bool fifthGone = b_.fifth < 0 || degreeOmitted(5);
        if (!fifthGone) names.push_back(b_.fifth == 7 ? "5" : b_.fifth == 6 ? "b5" : "#5");
        if (b_.sixth && !degreeOmitted(6)) names.push_back("6");
        int seventh = b_.seventh;
        const bool deltaAlone = b_.delta && b_.extension == 0;
        if (b_.extension >= 7 || deltaAlone) {
            seventh = b_.majorSeventh ? 11 : b_.diminished ? 9 : 10;
        }
        if (seventh >= 0 && !degreeOmitted(7)) {
            names.push_back(seventh == 11 ? "7" : seventh == 10 ? "b7" : "bb7");
        }
        if (b_.extension >= 9 && !alteredDegree(9) && !degreeOmitted(2)) names.push_back("9");
        if (b_.extension == 11 && !alteredDegree(11) && !degreeOmitted(4)) names.push_back("11");
        if (b_.extension == 13 && !alteredDegree(13) && !degreeOmitted(6)) names.push_back("13");
        for (const std::string& name : b_.altered) names.push_back(name);
        for (const std::string& name : b_.added) names.push_back(name);

        SymbolTones result;
        std::array<bool, 12> held{};
        for (const std::string& name : names) {
            const int semitones = LookupIntervalSemitones(name);
            if (semitones < 0) return std::nullopt;
            const auto pitchClass = static_cast<std::size_t>(semitones % 12);
            if (held[pitchClass]) continue;  // "add9" beside a 9: one tone
            held[pitchClass] = true;
            result.tones.push_back({semitones, name});
        }
        std::stable_sort(
            result.tones.begin() + 1, result.tones.end(),
            [](const ChordTone& a, const ChordTone& b) { return a.semitones < b.semitones; });
        if (result.tones.size() < 2) return std::nullopt;
        result.plainFifth = !b_.fifthAsked && !fifthGone;
        // Seven tones do not fit a chord of six, nor most hands: an unasked
        // fifth is the tone players leave out ("13b9#11").
        if (result.tones.size() > static_cast<std::size_t>(kChordSlots) && result.plainFifth) {
            std::erase_if(result.tones, [](const ChordTone& tone) { return tone.name == "5"; });
        }
        return result;
    }

    std::string_view rest_;
    std::string_view root_;
    Build b_;
    int depth_ = 0;  // brackets open
    SymbolRefusal refusal_;
};

}  // namespace

std::optional<SymbolTones> ReadChordSymbol(std::string_view suffix, std::string_view root,
                                           SymbolRefusal* refusal) {
    SymbolReader reader(suffix, root);
    std::optional<SymbolTones> tones = reader.Read();
    if (!tones && refusal != nullptr) *refusal = reader.Refusal();
    return tones;
}

}  // namespace tavlo
