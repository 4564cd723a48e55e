// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Chord Archiver's actions, apart from its window.

#include <string>

namespace tavlo {

struct Tavlo;

// "Save": the chord on show, with the description, into `name` in `folder`.
// True when the file was written and the archiver may close. A name that
// holds a separator is refused: the chord lands in the folder on show.
bool ArchiverSaveChord(Tavlo& tavlo, const std::string& folder, const std::string& name,
                       const std::string& description);

// "Open": reads the chord file and merges it into the libraries and the
// fingering. True when it was opened and the archiver may close; the caller
// then runs OnChordFileOpened. A refused import is explained and changes nothing.
bool ArchiverOpenChord(Tavlo& tavlo, const std::string& folder, const std::string& name);

// After a chord was opened and the archiver closed: every selector, list and
// view shows the new situation, then message 3 when something was added.
void OnChordFileOpened(Tavlo& tavlo);

// An error outside the chord file itself: "<description>, try again?",
// logged and asked with OK and Cancel. True for OK.
bool AskTryAgain(Tavlo& tavlo, const std::string& description);

}  // namespace tavlo
