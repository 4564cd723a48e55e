// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/keyboard_layout.h"

#include <algorithm>
#include <cstddef>

#include "analysis/fingering.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

constexpr double kWhiteWidth = 375;
constexpr double kWhiteHeight = 2055;
constexpr double kWhiteTop = -45;
constexpr double kWhiteStep = 360;  // white keys overlap by one border
constexpr double kWhiteFirstLeft = -15;
constexpr double kBlackWidth = 300;
constexpr double kBlackHeight = 1455;
constexpr double kBlackTop = -30;
constexpr double kBlackOffset = 210;  // from the left edge of the white key below
constexpr double kBlackBottom = kBlackTop + kBlackHeight;

// How many white keys lie below the key: C is white key 0, D white key 1, ...
int WhiteIndex(int key) {
    int whites = 0;
    for (int k = 0; k < key; ++k) {
        if (!IsBlackKey(k)) ++whites;
    }
    return whites;
}

double WhiteLeft(int whiteIndex) {
    return kWhiteFirstLeft + kWhiteStep * whiteIndex;
}

bool IsKey(int key) {
    return key >= 0 && key < kKeyboardKeys;
}

}  // namespace

bool IsBlackKey(int key) {
    switch (((key % 12) + 12) % 12) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}

KeyBox KeyPanel(int key) {
    if (!IsKey(key)) return {};
    if (IsBlackKey(key)) {
        // A black key always follows a white one, which it partly covers.
        return {WhiteLeft(WhiteIndex(key - 1)) + kBlackOffset, kBlackTop, kBlackWidth,
                kBlackHeight};
    }
    return {WhiteLeft(WhiteIndex(key)), kWhiteTop, kWhiteWidth, kWhiteHeight};
}

KeyBox KeyTextBox(int key) {
    KeyBox panel = KeyPanel(key);
    if (!IsKey(key)) return panel;
    if (IsBlackKey(key)) return {panel.left, kBlackBottom - 480, panel.width, 420};
    const double visibleBottom = std::min(panel.top + panel.height, kKeyboardHeight);
    return {panel.left, kBlackBottom + 45, panel.width, visibleBottom - kBlackBottom - 90};
}

int KeyAt(double x, double y) {
    for (int key = 0; key < kKeyboardKeys; ++key) {
        if (IsBlackKey(key) && KeyPanel(key).Contains(x, y)) return key;
    }
    for (int key = 0; key < kKeyboardKeys; ++key) {
        if (!IsBlackKey(key) && KeyPanel(key).Contains(x, y)) return key;
    }
    return -1;
}

int KeyboardLowestOctave(int registerShift) {
    // Rounded down, so a shift that is no whole octave still names the C below.
    const int octaves = registerShift >= 0 ? registerShift / 12 : -((-registerShift + 11) / 12);
    return kKeyboardRuleOctave + octaves;
}

std::string KeyOctaveName(int key, int lowestOctave) {
    if (!IsKey(key) || key % 12 != 0) return {};
    return "C" + std::to_string(lowestOctave + key / 12);
}

KeyBox KeyOctaveBox(int key) {
    if (!IsKey(key) || IsBlackKey(key)) return {};
    const KeyBox panel = KeyPanel(key);
    const double visibleBottom = std::min(panel.top + panel.height, kKeyboardHeight);
    return {panel.left, visibleBottom - 195, panel.width, 165};
}

KeyFill KeyFillFor(int key, int selectedKey) {
    if (key == selectedKey) return KeyFill::Red;
    return LookupNoteName(key).size() > 1 ? KeyFill::Black : KeyFill::White;
}

std::array<std::string, kKeyboardKeys> KeyboardNoteNames(const Fingering& fingering,
                                                         int stringCount) {
    std::array<std::string, kKeyboardKeys> names{};
    std::array<bool, kKeyboardKeys> marked{};
    const int strings = std::clamp(stringCount, 0, static_cast<int>(fingering.Fret.size()));
    for (std::size_t s = 0; s < static_cast<std::size_t>(strings); ++s) {
        if (fingering.Fret[s] < 0) continue;
        const int key = fingering.OpenPitch[s] + fingering.Fret[s];
        if (!IsKey(key)) continue;
        const auto k = static_cast<std::size_t>(key);
        // Two strings on one pitch: the lower-numbered string names the key.
        if (marked[k]) continue;
        marked[k] = true;
        names[k] = fingering.NoteName[s];
    }
    return names;
}

}  // namespace tavlo
