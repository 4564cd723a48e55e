#pragma once

#include <string>

namespace tavlo {

struct Tavlo;

// Logs "Creating ScaleLookupTable"; the table itself is fixed data.
void CreateScaleLookupTable(Tavlo& tavlo);

// Naturals and sharps only: 0 "C" .. 11 "B"; octaves are reduced; a negative
// pitch (a string not played) gives "!".
std::string LookupNoteName(int pitch);

}  // namespace tavlo
