// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/voicings_display.h"

#include <algorithm>
#include <cstddef>

#include "analysis/voicing_finder.h"
#include "state/current_strings.h"
#include "state/tavlo.h"
#include "views/voicings_layout.h"

namespace tavlo {

namespace {

// This text is the whole heading while no chord is set.
constexpr const char* kNoChordPrompt = "Type a chord name, as Cmaj7, or its notes, as C E G Bb";

int GripCount(const Tavlo& tavlo) {
    return static_cast<int>(tavlo.voicings.grips.size());
}

}  // namespace

std::string VoicingsHeading(const Tavlo& tavlo) {
    const VoicingsState& v = tavlo.voicings;
    if (!v.hasChord) return kNoChordPrompt;
    // For example, chordName "C E G Bb", chordFound "C7" and 786 grips give "C E G Bb: C7, 786
    // grips".
    std::string heading = v.chordName + ": ";
    if (!v.chordFound.empty()) heading += v.chordFound + ", ";
    const int count = GripCount(tavlo);
    if (count == 0) {
        // With no grips, the heading names the span that was searched instead of a count.
        return heading + "no grip within " + std::to_string(v.span) + " frets";
    }
    return heading + std::to_string(count) + (count == 1 ? " grip" : " grips");
}

std::string VoicingsPageText(const Tavlo& tavlo) {
    const int pages = VoicingPageCount(GripCount(tavlo));
    // The page is clamped, then printed 1-based; for example, page 1 with 18 pages reads "Page 2
    // of 18".
    const int page = std::clamp(tavlo.voicings.page, 0, pages - 1);
    return "Page " + std::to_string(page + 1) + " of " + std::to_string(pages);
}

bool VoicingsHasPreviousPage(const Tavlo& tavlo) {
    return tavlo.voicings.page > 0;
}

bool VoicingsHasNextPage(const Tavlo& tavlo) {
    return tavlo.voicings.page + 1 < VoicingPageCount(GripCount(tavlo));
}

ChartInput VoicingChartInput(const Tavlo& tavlo, const Voicing& voicing) {
    ChartInput input;
    input.stringCount = std::clamp(voicing.stringCount, 0, kMaxStrings);
    input.fretCount = CurrentFretCount(tavlo);
    input.capo = tavlo.instruments.CurrentCapo;
    // Every slot past the voicing's string count is set to -1, so no stale fret appears on the
    // chart.
    for (std::size_t s = 0; s < input.frets.size(); ++s) {
        input.frets[s] = static_cast<int>(s) < input.stringCount ? voicing.frets[s] : -1;
    }
    // A grip as wide as the span fits on a chart that shows one fret more.
    input.range = std::max(ChartRange(5), voicing.span);
    input.title = VoicingFretsText(voicing);
    // Grips up the neck start at their lowest fret and carry its number.
    input.startAtLowestFret = true;
    input.leftHanded = tavlo.player.LeftHanded;
    return input;
}

ChartSheet VoicingsPageSheet(const Tavlo& tavlo) {
    const VoicingsState& v = tavlo.voicings;
    ChartSheet sheet;
    const int grips = GripCount(tavlo);
    const int shown = VoicingsOnPage(v.page, grips);
    for (int cell = 0; cell < shown; ++cell) {
        // Grip indices run page by page, kVoicingsPerPage at a time, which is the same mapping
        // OnVoicingCellPressed uses.
        const auto grip = static_cast<std::size_t>(v.page * kVoicingsPerPage + cell);
        sheet.charts.push_back(VoicingChartInput(tavlo, v.grips[grip]));
    }
    std::string page = VoicingsPageText(tavlo);
    // Lowercases the leading "P" so the page text reads mid-sentence: "..., page 1 of 18".
    page[0] = 'p';
    sheet.heading = VoicingsHeading(tavlo) + ", " + page;
    return sheet;
}

bool IsFingeredNow(const Tavlo& tavlo, const Voicing& voicing) {
    // A grip for another number of strings is never counted as fingered. Otherwise every string's
    // fret must match, and a -1 must match a -1.
    if (voicing.stringCount != CurrentStringCount(tavlo)) return false;
    for (int s = 0; s < voicing.stringCount; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        if (tavlo.fingering.Fret[slot] != voicing.frets[slot]) return false;
    }
    return true;
}

}  // namespace tavlo
