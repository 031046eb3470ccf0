// SPDX-License-Identifier: MIT
// Colours the pictures are drawn in, shared with the resource test that checks them.
#pragma once

#include <QColor>

#include <array>

namespace kids::art {

inline constexpr QRgb kFrameRed = 0xffff0000;        // the window colour, also behind the captions
inline constexpr QRgb kLeftPane = 0xffffc0c0;        // the canvas colour
inline constexpr QRgb kRightPane = 0xffff8080;       // LargeCaption's colour
inline constexpr QRgb kNavigationTeal = 0xff26a69a;  // presentation buttons as painted
inline constexpr QRgb kNavigationLit = 0xffff8f00;   // and lit
inline constexpr QRgb kToolbarBlue = 0xff1e6fd9;
inline constexpr QRgb kToolbarGlyph = 0xffffe03a;
inline constexpr QRgb kToolbarGlyphLit = 0xffff1f1f;
inline constexpr QRgb kRaceBoard = 0xffffc2dc;      // the pink of the competition board
inline constexpr QRgb kRaceSlot = 0xff5aacf0;       // its tile slots, behind the yellow/purple/blue digits
inline constexpr QRgb kRaceButton = 0xffffa726;     // its three round buttons
inline constexpr QRgb kBackArrow = 0xff2eaa3c;
inline constexpr QRgb kBackArrowLit = 0xffe8231a;
inline constexpr QRgb kSmallWindowField = 0xffafd5ae;  // RGB(175, 213, 174), the options' control colour
inline constexpr QRgb kStartButton = 0xffff80ab;       // the typing-start window's start button
inline constexpr QRgb kEmblemButton = 0xffffd54f;      // the round button of the padlock and key

/// Tile faces run through the rainbow, shifted by one per row.
inline constexpr std::array<QRgb, 10> kTileFaces = {
    0xffef5350, 0xffff9800, 0xfff9b900, 0xff7cb342, 0xff26a69a,
    0xff29a0e6, 0xff5c6bc0, 0xffab47bc, 0xffec407a, 0xff8d6e63};

/// The face of the tile at a place of a board, given as row and column.
inline constexpr QRgb tileFace(int row, int column) {
  return kTileFaces[static_cast<std::size_t>((row + column) % 10)];
}

/// The face of tile i of a board laid out ten to a row.
inline constexpr QRgb tileFace(int i) { return tileFace(i / 10, i % 10); }

}  // namespace kids::art
