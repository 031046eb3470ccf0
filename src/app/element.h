// SPDX-License-Identifier: MIT
// One element of the main window: a picture element, a label or the canvas.
#pragma once

#include <QString>

#include <cstdint>

namespace kids {

/// The arrays and single elements of the main window, by their roles.
enum Group : std::uint8_t {
  TileHotspot, LetterCard, SmallLetterBoard, NumberBoard, ToolbarFace, NumberCard, LetterPairBoard,
  PaletteFlower, PresentationButton, RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow,
  RaceLeaderboardButton, HelpIndex, HelpTopicLit, HelpTopicPage, ToolbarLit, BackArrowLit, FinalPicture,
  FinalCard, ToolbarButton, FinalsChart, FinalHotspot, InitialsChart, InitialHotspot, InitialPicture,
  InitialCard,
  LargeCaption, EnglishWord, ChineseWord, SumPanel, LargeSum, SmallSum, RaceTile, PresentationSensor,
  SortingClockDisplay, TypingClockDisplay, HelpTopicSensor, BackArrowSensor, PinyinExample,
  Canvas,
  GroupCount
};

/// An element's name: its group and, for arrays, its index (0 for single elements).
struct ElementId {
  Group group = TileHotspot;
  std::int16_t index = 0;
  friend bool operator==(ElementId, ElementId) = default;
};

/// The element's name in the window's design, with its index for arrays (the catalogue's table).
QString elementName(ElementId id);
/// True for groups that are arrays of like elements.
bool isArrayGroup(Group group);

enum class Kind : std::uint8_t { Picture, Label, PictureBox };
enum class Align : std::uint8_t { Left, Center, Right };
/// The mouse pointer an element shows while paint mode is off.
enum class Pointer : std::uint8_t { Default, Swatch };

/// Rectangle in twips (15 twips are one pixel), relative to the client area.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

/// A font as the window names it; the view maps the family to an installed face.
struct FontSpec {
  QString family;
  double points = 0;
  bool bold = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Element {
  ElementId id;
  Kind kind = Kind::Picture;
  Rect rect;
  QString picture;  ///< picture key (see pictures.h); empty for a transparent element
  QString caption;
  FontSpec font;
  Rgb foreColor;
  Rgb backColor;
  bool opaque = false;  ///< labels: background painted in backColor
  Align align = Align::Left;
  bool centreVertically = false;  ///< labels: text centred in the height (large captions)
  QString tag;
  QString tooltip;
  Pointer pointer = Pointer::Default;
  bool visible = false;
  /// Counts picture assignments; the canvas drops its strokes whenever it changes.
  std::uint32_t pictureSerial = 0;
};

}  // namespace kids
