// SPDX-License-Identifier: MIT
// The item data of the learning screens: the tags the main window's elements carry.
// Fields are separated by single spaces; texts are UTF-8.
#pragma once

#include <array>

namespace kids::tags {

/// Letter cards LetterCard(i): English word, Chinese word ("Apple 苹果").
extern const std::array<const char*, 26> kLetters;
/// Numbers 1 to 30: English and Chinese number word. Numbers 1 to 10 sit on the
/// cards NumberCard(0..9), numbers 11 to 30 on the tile hotspots TileHotspot(10..29).
extern const std::array<const char*, 30> kNumbers;
/// Finals hotspots FinalHotspot(i): sound key, syllable with tone mark, character, tone.
extern const std::array<const char*, 24> kFinals;
/// Initial cards InitialCard(i): initial, character, syllable with tone mark, tone.
extern const std::array<const char*, 23> kInitials;
/// Palette flowers PaletteFlower(i): colour as RRRGGGBBB.
extern const std::array<const char*, 35> kPalette;

}  // namespace kids::tags
