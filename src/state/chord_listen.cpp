// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_listen.h"

#include <algorithm>

#include "listen/grip_choice.h"
#include "state/current_neck.h"
#include "state/fingering_ops.h"
#include "state/interfaces.h"
#include "state/log.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

namespace tavlo {

ListeningNeck CurrentListeningNeck(const Tavlo& tavlo) {
    ListeningNeck listening;
    listening.neck = CurrentVoicingNeck(tavlo);
    listening.baseKey = SoundingBaseNote(tavlo);
    // With no open strings there is nothing to bound, so the range keeps its defaults.
    const std::vector<int>& open = listening.neck.openPitches;
    if (open.empty()) return listening;
    // A string tuned a little low still sounds its lowest note.
    listening.range.lowest =
        listening.baseKey + *std::min_element(open.begin(), open.end()) + listening.neck.capo - 1;
    // The top string at the last fret sets the upper bound. Example: baseKey 40, highest open
    // pitch 24 and fretCount 20 give 84.
    listening.range.highest =
        listening.baseKey + *std::max_element(open.begin(), open.end()) + listening.neck.fretCount;
    // A strum sounds at most one note per string.
    listening.range.mostNotes = static_cast<int>(open.size());
    return listening;
}

HeardGrip HearGrip(const Tavlo& tavlo, const std::vector<float>& samples, int sampleRate) {
    const ListeningNeck listening = CurrentListeningNeck(tavlo);
    HeardGrip heard;
    heard.chord = listen::HearChord(samples, sampleRate, listening.range);
    // A grip is chosen only for a chord that was heard; otherwise grip stays empty and
    // OnRecordingHeard reports it.
    if (heard.chord.heard) {
        heard.grip =
            listen::ChooseGrip(listening.neck, listening.baseKey, tavlo.chords, heard.chord);
    }
    return heard;
}

std::string OnRecordingHeard(Tavlo& tavlo, const std::vector<float>& samples, int sampleRate) {
    const HeardGrip heard = HearGrip(tavlo, samples, sampleRate);
    std::string problem = heard.chord.problem;
    // The problem texts are tried in order: the hearing's own problem first, then nothing heard,
    // then no grip. The first one found is returned and the fingering stays untouched.
    if (problem.empty() && !heard.chord.heard) problem = kNothingHeard;
    if (problem.empty() && !heard.grip) problem = kNoGripHeard;
    if (!problem.empty()) {
        if (tavlo.log.LogEnabled) WriteLog(tavlo, std::string("Listen: ") + problem);
        return problem;
    }
    const Voicing& grip = *heard.grip;
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo, "Listen: heard grip " + VoicingFretsText(grip) + ", tuning " +
                            std::to_string(heard.chord.tuningCents) + " cents");
    }
    // Every fingering slot is written, and slots past the grip's stringCount are muted with -1, so
    // no fret from the previous fingering survives.
    for (std::size_t s = 0; s < tavlo.fingering.Fret.size(); ++s) {
        const bool onNeck = s < static_cast<std::size_t>(grip.stringCount);
        tavlo.fingering.Fret[s] = onNeck ? grip.frets[s] : -1;
    }
    tavlo.views->UpdateFingering(-1);
    RefreshAfterFingeringChange(tavlo);
    return {};
}

}  // namespace tavlo
