// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/fingerboard_geometry.h"

#include <algorithm>
#include <cstddef>

#include "base/number_text.h"

namespace tavlo {

namespace {

constexpr double kLabelWidth = 360;
constexpr double kLabelHeight = 255;
constexpr std::array<double, kFingerboardStrings> kRowTops = {1995, 1635, 1275, 915, 555, 195};
constexpr std::array<double, kFingerboardFrets> kFretLefts = {15,   630,  1110, 1590, 2070, 2550,
                                                              3015, 3495, 3975, 4455, 4935, 5415,
                                                              5895, 6375, 6855, 7335, 7815, 8295};
constexpr double kDotSize = 255;
// Seventeen wires from 997.5 to 8697.5: each fret's label sits just below
// the wire that ends its space, where a finger presses.
constexpr double kFirstWire = 997.5;
constexpr double kWireSpacing = (8570.0 - 870.0) / 16.0;
constexpr double kCapoWidth = 170;
// How far the capo bar and the wood reach beyond the outer strings.
constexpr double kCapoOverhang = 150;
constexpr double kWoodOverhang = 180;

int ClampString(int s) {
    return std::clamp(s, 0, kFingerboardStrings - 1);
}

int ClampStringCount(int count) {
    return std::clamp(count, 1, kFingerboardStrings);
}

}  // namespace

TwipsArea StringLabelArea(int s, int f) {
    const auto row = static_cast<std::size_t>(ClampString(s));
    const auto fret = static_cast<std::size_t>(std::clamp(f, 0, kFingerboardFrets - 1));
    return {kFretLefts[fret], kRowTops[row], kLabelWidth, kLabelHeight};
}

TwipsArea FretDotArea(int f, int stringCount) {
    return {478.5 * (f - 1) + 678, 2167.5 - 180.0 * stringCount, kDotSize, kDotSize};
}

double FretWireX(int k) {
    return kFirstWire + kWireSpacing * (k - 1);
}

double StringLineY(int s) {
    return kRowTops[static_cast<std::size_t>(ClampString(s))] + kLabelHeight / 2;
}

TwipsArea NeckWoodArea(int stringCount) {
    const double top = StringLineY(ClampStringCount(stringCount) - 1) - kWoodOverhang;
    const double bottom = StringLineY(0) + kWoodOverhang;
    return {0, top, kNeckWidth, bottom - top};
}

std::optional<TwipsArea> CapoArea(int capo, int stringCount) {
    if (capo <= 0) return std::nullopt;
    // The bar is centred on the wire; the wires do not move with the
    // instrument's fret count, so neither does the capo.
    const double top = StringLineY(ClampStringCount(stringCount) - 1) - kCapoOverhang;
    const double bottom = StringLineY(0) + kCapoOverhang;
    return TwipsArea{FretWireX(capo) - kCapoWidth / 2, top, kCapoWidth, bottom - top};
}

TwipsArea MirroredForHand(const TwipsArea& area, bool leftHanded) {
    if (!leftHanded) return area;
    return {kFingerboardWidth - area.left - area.width, area.top, area.width, area.height};
}

std::string FingerboardCaption(const std::string& instrument,
                               const std::array<std::string, 6>& tuningNames, int stringCount,
                               int capo) {
    std::string caption = "Fingerboard: " + instrument + ", tuned ";
    for (int s = 0; s < std::clamp(stringCount, 0, kFingerboardStrings); ++s) {
        caption.append(tuningNames[static_cast<std::size_t>(s)]).append(" ");
    }
    if (capo > 0) caption.append(", capo ").append(NumberText(capo));
    return caption;
}

}  // namespace tavlo
