#pragma once
// The keyboard window's 44 keys, semitone numbers 0..43 counted from the C of
// the lowest octave, laid out as on a piano. Plain geometry in twips: the
// widget only paints what these functions place, and finds a clicked key here.

#include <array>
#include <string>

namespace tavlo {

struct Fingering;

inline constexpr int kKeyboardKeys = 44;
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

enum class KeyFill { White, Black, Red };

// The selected key is red; every other key black or white by its default name.
KeyFill KeyFillFor(int key, int selectedKey);

// The note name that each key shows: the name of the first played string, in
// string order, that sounds exactly that key's pitch; empty for the others.
// Pitches outside the keyboard are not shown.
std::array<std::string, kKeyboardKeys> KeyboardNoteNames(const Fingering& fingering,
                                                         int stringCount);

}  // namespace tavlo
