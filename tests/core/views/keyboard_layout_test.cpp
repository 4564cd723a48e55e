// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/keyboard_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/fingering.h"

namespace tavlo::test {
namespace {

// Each case gives the index of a key, counted in semitones from the keyboard's lowest C, and the
// panel KeyPanel must return for it. The what text is printed with any failing expectation.
struct PanelCase {
    int key;
    const char* what;
    double left, top, width, height;
};

// White panels start 360 apart and are 375 wide, so neighbours overlap by 15. C starts at -15, D
// at 345, E at 705 and F at 1065, and the second C at 2505 is 7 × 360 further on. Black panels are
// 300 wide and shorter: C# at 195 covers the join of C (up to 360) and D. G, the 26th white key,
// starts at -15 + 25 × 360 = 8985 and ends at 9360.
const PanelCase kPanels[] = {
    {0, "C, the first white key", -15, -45, 375, 2055},
    {1, "C#, over C and D", 195, -30, 300, 1455},
    {2, "D", 345, -45, 375, 2055},
    {4, "E", 705, -45, 375, 2055},
    {5, "F follows E without a black key", 1065, -45, 375, 2055},
    {6, "F#", 1275, -30, 300, 1455},
    {12, "the second C", 2505, -45, 375, 2055},
    {42, "F#, the last black key", 8835, -30, 300, 1455},
    {43, "G, the last key, ends at the window's right edge", 8985, -45, 375, 2055},
};

TEST(KeyboardLayout, PlacesEveryKindOfKey) {
    for (const PanelCase& c : kPanels) {
        KeyBox box = KeyPanel(c.key);
        EXPECT_EQ(box.left, c.left) << c.what;
        EXPECT_EQ(box.top, c.top) << c.what;
        EXPECT_EQ(box.width, c.width) << c.what;
        EXPECT_EQ(box.height, c.height) << c.what;
    }
    // However the panels are laid out, the last key's right edge stays inside the keyboard's
    // width.
    EXPECT_LE(KeyPanel(43).left + KeyPanel(43).width, kKeyboardWidth);
}

// The count runs over every index up to kKeyboardKeys. The 18 black keys are three octaves of five
// plus the C#, D# and F# of the last part, which runs from C up to G.
TEST(KeyboardLayout, TwentySixWhiteAndEighteenBlackKeys) {
    int black = 0;
    for (int key = 0; key < kKeyboardKeys; ++key) black += IsBlackKey(key) ? 1 : 0;
    EXPECT_EQ(black, 18);
    EXPECT_EQ(kKeyboardKeys - black, 26);
}

// A zero width is how an index outside the keyboard shows it has no panel, both below 0 and at 44,
// one past the last key.
TEST(KeyboardLayout, KeysOutsideTheKeyboardHaveNoPlace) {
    EXPECT_EQ(KeyPanel(-1).width, 0);
    EXPECT_EQ(KeyPanel(44).width, 0);
    EXPECT_EQ(KeyTextBox(44).width, 0);
}

// Each name must lie inside the window's height, and its centre must hit-test back to its own key.
TEST(KeyboardLayout, NamesAreWrittenWhereTheyCanBeSeen) {
    for (int key = 0; key < kKeyboardKeys; ++key) {
        KeyBox text = KeyTextBox(key);
        EXPECT_GT(text.height, 0) << key;
        EXPECT_LE(text.top + text.height, kKeyboardHeight) << key;
        // The middle of the name's box belongs to its own key, not to a
        // black key lying over it.
        EXPECT_EQ(KeyAt(text.left + text.width / 2, text.top + text.height / 2), key) << key;
    }
}

// A point in window units and the key KeyAt must report for it, with -1 meaning no key.
struct HitCase {
    double x, y;
    int key;
    const char* what;
};

// At x 250 the C panel (-15 to 360) and the C# panel (195 to 495) overlap. At y 500 the point is
// inside C#'s height, so the black key wins. At y 1800 it is below C#'s bottom (-30 + 1455 =
// 1425), so it lands on C. The point at 9370 lies past G's right edge at 9360, and the point at
// -20 lies before C's left edge at -15.
const HitCase kHits[] = {
    {100, 1800, 0, "low on C"},
    {100, 500, 0, "high on C, left of the black key"},
    {250, 500, 1, "the black key lies over C"},
    {250, 1800, 0, "below the black key is C again"},
    {400, 1800, 2, "D"},
    {9300, 1000, 43, "the last key"},
    {9370, 1000, -1, "right of the last key"},
    {-20, 1000, -1, "left of the first key"},
};

TEST(KeyboardLayout, FindsTheClickedKeyBlackOverWhite) {
    for (const HitCase& c : kHits) EXPECT_EQ(KeyAt(c.x, c.y), c.key) << c.what;
}

// The first argument is the key and the second is the selected key, with -1 for none. The selected
// key is red whatever its colour; every other key takes its own white or black.
TEST(KeyboardLayout, SelectedKeyIsRedOthersFollowTheirNames) {
    EXPECT_EQ(KeyFillFor(9, 9), KeyFill::Red);
    EXPECT_EQ(KeyFillFor(10, 9), KeyFill::Black);
    EXPECT_EQ(KeyFillFor(10, 10), KeyFill::Red);
    EXPECT_EQ(KeyFillFor(11, -1), KeyFill::White);
    EXPECT_EQ(KeyFillFor(13, -1), KeyFill::Black);
}

// The three vectors are read in parallel up to open's length, so frets and names must be at least
// that long. Strings beyond that length keep the Fingering's defaults.
Fingering Played(const std::vector<int>& open, const std::vector<int>& frets,
                 const std::vector<std::string>& names) {
    Fingering f;
    for (std::size_t s = 0; s < open.size(); ++s) {
        f.OpenPitch[s] = open[s];
        f.Fret[s] = frets[s];
        f.NoteName[s] = names[s];
    }
    return f;
}

// With every fret 0, each open pitch lands on the key of the same index.
TEST(KeyboardNoteNames, OpenGuitarStringsFallOnTheirKeys) {
    Fingering f =
        Played({4, 9, 14, 19, 23, 28}, {0, 0, 0, 0, 0, 0}, {"E", "A", "D", "G", "B", "E"});
    auto names = KeyboardNoteNames(f, 6);
    std::vector<int> marked;
    for (int key = 0; key < kKeyboardKeys; ++key) {
        if (!names[static_cast<std::size_t>(key)].empty()) marked.push_back(key);
    }
    EXPECT_EQ(marked, (std::vector<int>{4, 9, 14, 19, 23, 28}));
    EXPECT_EQ(names[4], "E");
    EXPECT_EQ(names[28], "E");
}

TEST(KeyboardNoteNames, ShowsWhatCanBeShown) {
    // String 2 sounds the same pitch as string 1 (an A on the E string's
    // fifth fret and the open A): the lower-numbered string names the key.
    Fingering f =
        Played({4, 9, 14, 19, 23, 28}, {5, 0, -1, 0, 17, 16}, {"A", "Bbb", "D", "G", "E", "Ab"});
    // Key 40 comes from the B string: 23 + 17.
    auto names = KeyboardNoteNames(f, 6);
    EXPECT_EQ(names[9], "A");
    EXPECT_EQ(names[14], "") << "a muted string shows nothing";
    EXPECT_EQ(names[19], "G");
    EXPECT_EQ(names[40], "E") << "B string, fret 17";
    // E string, fret 16: semitone 44 lies beyond the keyboard.
    for (const std::string& name : names) EXPECT_NE(name, "Ab");

    // Strings beyond the instrument's count are not read.
    auto three = KeyboardNoteNames(f, 3);
    // Only strings 0 to 2 are read, so string 3's G on key 19 is left blank while string 1's A
    // stays.
    EXPECT_EQ(three[19], "");
    EXPECT_EQ(three[9], "A");
    // A count of 99 still shows string 3's name, while a negative count shows nothing at all.
    EXPECT_EQ(KeyboardNoteNames(f, 99)[19], "G");
    EXPECT_EQ(KeyboardNoteNames(f, -1)[9], "");
}

}  // namespace
}  // namespace tavlo::test
