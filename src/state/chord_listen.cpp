#include "state/chord_listen.h"

#include <algorithm>

#include "listen/grip_choice.h"
#include "state/current_neck.h"
#include "state/midi_output.h"
#include "state/tavlo.h"

namespace tavlo {

ListeningNeck CurrentListeningNeck(const Tavlo& tavlo) {
    ListeningNeck listening;
    listening.neck = CurrentVoicingNeck(tavlo);
    listening.baseKey = SoundingBaseNote(tavlo);
    const std::vector<int>& open = listening.neck.openPitches;
    if (open.empty()) return listening;
    // A string tuned a little low still sounds its lowest note.
    listening.range.lowest =
        listening.baseKey + *std::min_element(open.begin(), open.end()) + listening.neck.capo - 1;
    listening.range.highest =
        listening.baseKey + *std::max_element(open.begin(), open.end()) + listening.neck.fretCount;
    listening.range.mostNotes = static_cast<int>(open.size());
    return listening;
}

HeardGrip HearGrip(const Tavlo& tavlo, const std::vector<float>& samples, int sampleRate) {
    const ListeningNeck listening = CurrentListeningNeck(tavlo);
    HeardGrip heard;
    heard.chord = listen::HearChord(samples, sampleRate, listening.range);
    if (heard.chord.heard) {
        heard.grip =
            listen::ChooseGrip(listening.neck, listening.baseKey, tavlo.chords, heard.chord);
    }
    return heard;
}

}  // namespace tavlo
