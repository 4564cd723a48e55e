// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a named instrument and tuning stand in an instrument library, as the
// main window's lists would pick them.

#include <cstddef>
#include <optional>
#include <string_view>

#include "library/instrument.h"

namespace tavlo::test {

struct TuningPlace {
    int instrument = 0;
    int tuning = 0;
};

inline std::optional<TuningPlace> FindTuningPlace(const InstrumentLibrary& library,
                                                  std::string_view instrument,
                                                  std::string_view tuning) {
    for (int i = 0; i < library.InstrumentCount; ++i) {
        const Instrument& candidate = library.Instruments[static_cast<std::size_t>(i)];
        if (candidate.Name != instrument) continue;
        for (int t = 0; t < candidate.TuningCount; ++t) {
            if (candidate.Tunings[static_cast<std::size_t>(t)].Name == tuning) {
                return TuningPlace{i, t};
            }
        }
    }
    return std::nullopt;
}

}  // namespace tavlo::test
