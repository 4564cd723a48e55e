// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The capo at which a song's grips come easiest: the song's chords sound as
// written, the hand plays the shapes a capo leaves (a song in Eb with capo 3
// is played with the C, F, G and Am shapes).

#include <string>
#include <string_view>
#include <vector>

#include "analysis/voicing_finder.h"
#include "song/song_chords.h"
#include "song/song_key.h"

namespace tavlo {

inline constexpr int kMaxSuggestedCapo = 7;

// The capo from 0 to 7 (and below the neck's last fret) at which the most
// chords have a grip in the first position (within three frets of the
// capo). Among those, no capo for a song in a key whose shapes players know
// (C, G, D, A, E, F; Am, Em, Dm, Bm), else the capo whose shapes lie in the
// best-known key (C before G, D, A, E, F), then the cheaper grips.
int SuggestCapo(const std::vector<SongChord>& chords, VoicingNeck neck, const SongKey& key);

// The shape a chord is played with at this capo, spelled in the key the
// shapes are in: "C" for Eb at capo 3 in Eb.
std::string ShapeSymbol(std::string_view symbol, const SongKey& key, int capo);

// "C shape, sounds Eb"; the symbol alone without a capo.
std::string ShapeText(std::string_view symbol, const SongKey& key, int capo);

}  // namespace tavlo
