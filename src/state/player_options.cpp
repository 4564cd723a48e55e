#include "state/player_options.h"

#include <string>

#include "files/options.h"
#include "state/chord_scan.h"
#include "state/log.h"
#include "state/option_reads.h"
#include "state/tavlo.h"

namespace tavlo {

void ReadPlayerOptions(Tavlo& tavlo) {
    tavlo.player.CapoKeepsShape = ReadBoolOption(tavlo, kCapoKeepsShapeKey, false);
    tavlo.player.ChartStartsAtLowestFret =
        ReadBoolOption(tavlo, kChartStartsAtLowestFretKey, false);
}

void SetCapoKeepsShape(Tavlo& tavlo, bool on) {
    // Unchanged, an option that was never set stays out of the file.
    if (on == tavlo.player.CapoKeepsShape) return;
    tavlo.player.CapoKeepsShape = on;
    SetOption(tavlo.options, kCapoKeepsShapeKey, BoolOptionText(on));
}

void SetChartStartsAtLowestFret(Tavlo& tavlo, bool on) {
    if (on == tavlo.player.ChartStartsAtLowestFret) return;
    tavlo.player.ChartStartsAtLowestFret = on;
    SetOption(tavlo.options, kChartStartsAtLowestFretKey, BoolOptionText(on));
}

void OnCapoKeepsShapeChosen(Tavlo& tavlo, bool on) {
    WriteLog(tavlo, std::string("Setting option: ") + std::string(kCapoKeepsShapeKey) + " = " +
                        BoolOptionText(on));
    SetCapoKeepsShape(tavlo, on);
    UpdateChordScanResult(tavlo);
}

}  // namespace tavlo
