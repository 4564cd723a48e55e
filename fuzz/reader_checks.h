// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every reader's fuzz target checks beyond the sanitizers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text_file.h"

namespace tavlo::fuzz {

// The text a reader gets from a file of these bytes: the file reader turns
// Windows-1252 into UTF-8 before any parser sees it.
inline std::string FileText(const std::uint8_t* data, std::size_t size) {
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
}

// A broken promise is a crash like any other, so the fuzzer keeps the input.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace tavlo::fuzz
