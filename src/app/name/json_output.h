// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The naming result as one line of JSON, for scripts.

#include <string>
#include <string_view>

#include "app/name/naming_result.h"

namespace tavlo::name {

// A JSON string literal, quotes included. UTF-8 passes through; control
// characters become \u00XX and bytes that are no UTF-8 become U+FFFD, so the
// output is always valid JSON.
std::string JsonString(std::string_view text);

std::string ResultJson(const NamingResult& result);
// The names alone, as the "results" array of ResultJson.
std::string ResultsJson(const NamingResult& result);
std::string ErrorJson(std::string_view error);

}  // namespace tavlo::name
