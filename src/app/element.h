// SPDX-License-Identifier: MIT
// One element of the main window: a picture element, a label or the canvas.
#pragma once

#include <QString>

#include <cstdint>

namespace kids {

/// The arrays and single elements of the main window, by their names.
enum Group : std::uint8_t {
  Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10,
  Image11, Image12, Image13, Image14, Image15, Image16, Image17, Image18, Image19, Image20,
  Image21, Image22, Image23, Image24, Image25, Image26, Image27, Image28, Image29,
  Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
  Label12, Label13, Label14,
  Picture1,
  GroupCount
};

/// An element's name: its group and, for arrays, its index (0 for single elements).
struct ElementId {
  Group group = Image1;
  std::int16_t index = 0;
  friend bool operator==(ElementId, ElementId) = default;
};

/// "Image1(4)", "Label2", "Picture1".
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
