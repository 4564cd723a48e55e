/*
 * Storing the note-naming choice rebuilds the scale lookup table first, then rescans the chord,
 * redraws the chord views and refreshes the template key list.
 */
#include "views/general_options.h"

#include "analysis/chord_scan.h"
#include "analysis/chord_template.h"
#include "state/tavlo.h"
#include "theory/pitch_names.h"

namespace tavlo {

void OnNotesPresentationChosen(Tavlo& tavlo, bool sharps) {
    tavlo.scan.EnharmonicEquivalents = sharps;
    CreateScaleLookupTable(tavlo);
    ScanChord(tavlo);
    RedrawChordViews(*tavlo.views);
    UpdateTemplateKeyList(tavlo);
}

void OnGeneralOptionsOpened(Tavlo& tavlo) {
    OnNotesPresentationChosen(tavlo, tavlo.scan.EnharmonicEquivalents);
}

}  // namespace tavlo
