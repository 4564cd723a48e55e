// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Voicings window writes and draws, read from the state: its
// heading, the page line and each grip's small chart.

#include <string>

#include "views/chart_sheet.h"
#include "views/chord_chart.h"

namespace tavlo {

struct Tavlo;
struct Voicing;

// "Cmaj7: 214 grips", "C E G Bb: C7, 786 grips", "C/G: no grip within 4
// frets" or a prompt to type a chord.
std::string VoicingsHeading(const Tavlo& tavlo);
// "Page 2 of 18"
std::string VoicingsPageText(const Tavlo& tavlo);
bool VoicingsHasPreviousPage(const Tavlo& tavlo);
bool VoicingsHasNextPage(const Tavlo& tavlo);

// Grip `grip` of the list as a chart: its frets on the current neck and capo,
// titled with the frets as players write them ("x32010"), the fret number
// beside it when it lies up the neck.
ChartInput VoicingChartInput(const Tavlo& tavlo, const Voicing& voicing);

// The page on screen as a sheet to export, headed with the chord, its
// number of grips and the page: "Cmaj7: 214 grips, page 1 of 18".
ChartSheet VoicingsPageSheet(const Tavlo& tavlo);

// Whether the fingerboard holds exactly this grip now.
bool IsFingeredNow(const Tavlo& tavlo, const Voicing& voicing);

}  // namespace tavlo
