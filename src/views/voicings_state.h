// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Voicings window shows: the chord, every grip of it on the current
// neck, the page on screen and the window's own options. The grips are worked
// out once per change of chord, neck or option; paging only picks a slice.

#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "analysis/voicing_finder.h"
#include "base/choice_list.h"

namespace tavlo {

struct VoicingsState {
    // Kept in Tavlo.opt: the open flag, the place in twips and the options.
    bool WindowOpen = false;
    float Left = 0, Top = 0;
    int span = kDefaultVoicingSpan;
    bool rootInBass = false;

    std::string chordText;  // the chord field: as typed, or the template chord's name
    std::string error;      // why the typed text names no chord; empty when it does
    bool hasChord = false;
    std::string chordName;  // the chord the grips belong to, as read
    // What the name was read as when it is not Tavlo's own name: "Cmaj7"
    // for "CM7", "C7" for "C E G Bb", or the notes when no type has them.
    std::string chordFound;
    VoicingChord chord;
    std::vector<Voicing> grips;
    int page = 0;
    ChoiceList spanList;

    // What the grips were worked out for, so a repeated refresh costs nothing.
    VoicingNeck gripsNeck;
    VoicingChord gripsChord;
    int gripsSpan = 0;
    bool gripsValid = false;
    // The template chord last followed, by its notes and name (empty: none
    // yet): the chord workshop can change a type in place, under the same index.
    VoicingChord followedChord;
    std::string followedName;
};

}  // namespace tavlo
