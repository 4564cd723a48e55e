#pragma once
// The file name the Chord Archiver proposes for the chord on show.

#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

struct Tavlo;

// "<chord name>.cff", with every character that no file name may hold
// replaced by "_"; "noname.cff" when no chord was recognised ("..."). While
// `taken` says a candidate exists, "(1)", "(2)", ... are tried before ".cff".
std::string ProposeChordFileName(std::string_view chordName,
                                 const std::function<bool(const std::string&)>& taken);

// The proposal for the chord shown now, for a file in `folder`.
std::string DetermineChordFileName(const Tavlo& tavlo, const std::string& folder);

// The folder and a name typed into the archiver, as one path.
std::string ChordFilePath(const std::string& folder, const std::string& name);

}  // namespace tavlo
