// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/general_options.h"

#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/tavlo.h"
#include "state/theory_tables.h"
#include "theory/pitch_names.h"

namespace tavlo {

// Stores the sharps-or-flats choice, then rebuilds the scale table, renames the chord, redraws its
// views and refills the template key list; opening the dialog reruns this with the stored flag.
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
