// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard window's 44 keys, semitone numbers 0..43 counted from the C of
// the lowest octave, laid out as on a piano. Plain geometry in twips: the
// widget only paints what these functions place, and finds a clicked key here.

#include <array>
#include <string>

namespace tavlo {

struct Fingering;

inline constexpr int kKeyboardKeys = 44;
// The octave of key 0 before a register moves it: the rising rule's C2.
inline constexpr int kKeyboardRuleOctave = 2;
// The window's client area.
inline constexpr double kKeyboardWidth = 9375;
inline constexpr double kKeyboardHeight = 2040;

struct KeyBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool Contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// C#, D#, F#, G# and A#: the keys whose default name carries a sharp.
bool IsBlackKey(int key);

// The key's panel; white keys first reach under the black keys that lie over them.
KeyBox KeyPanel(int key);

// Where the key's note name is written: below the black keys on a white key,
// at the lower end of a black key, so every name stays readable.
KeyBox KeyTextBox(int key);

// The key under a point of the window, -1 for none. Black keys lie over the
// white ones and win where they overlap.
int KeyAt(double x, double y);

// The keys sound where the instrument does: key 0 is the C of the rising
// rule's octave moved by the tuning's register (semitones, whole octaves),
// so the ukulele's register makes it C3 and the ukulele's C string falls on
// the key of C4, the C it sounds. The keys keep their semitone numbers, and
// the fingerboard's marks with them.
int KeyboardLowestOctave(int registerShift);

// "C4" on each C key, naming the octave it sounds in; empty on other keys.
std::string KeyOctaveName(int key, int lowestOctave);

// Where a C key's octave name stands: at the foot of the key, below the
// note name that a played string writes there.
KeyBox KeyOctaveBox(int key);

enum class KeyFill { White, Black, Red };

// The selected key is red; every other key black or white by its default name.
KeyFill KeyFillFor(int key, int selectedKey);

// The note name that each key shows: the name of the first played string, in
// string order, that sounds exactly that key's pitch; empty for the others.
// Pitches outside the keyboard are not shown.
std::array<std::string, kKeyboardKeys> KeyboardNoteNames(const Fingering& fingering,
                                                         int stringCount);

}  // namespace tavlo
