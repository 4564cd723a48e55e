// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tavlo-name --chart: a chord chart of each chord given, written into one
// PNG, SVG or PDF file with the windows' own painter.

#include <iosfwd>

#include "app/name/namer.h"
#include "app/name/options.h"

namespace tavlo::name {

// Each positional argument is frets ("x32010") or, beginning with a letter
// A to G, a chord name ("G7") drawn as the first grip the finder lists.
// Writes nothing unless every chord can be drawn; prints one line per chart.
int RunChart(Namer& namer, const NamerOptions& options, const char* argv0, std::ostream& out,
             std::ostream& err);

// tavlo-name --song FILE --pdf OUT.pdf: the song's songbook page, as
// File > Export Song... writes it. Exit status 2 when the song cannot be
// read or the file cannot be written.
int RunSongPdf(Namer& namer, const NamerOptions& options, const char* argv0, std::ostream& out,
               std::ostream& err);

// The --chart part of --help.
const char* ChartUsageText();

}  // namespace tavlo::name
