// SPDX-License-Identifier: MIT
#include "drawing/palette.h"

#include "app/main_window.h"
#include "drawing/paint_mode.h"

namespace kids::drawing {

// Turns a pressed palette flower into paint mode and a pen colour read from the flower's tag.
std::uint32_t penColourFromTag(const QString& tag) {
  // Each channel is three decimal digits masked to a byte: "255128000" gives 255 | 128<<8 =
  // 0x0080FF, and a value of 300 wraps to 44.
  const auto channel = [&tag](int first) { return tag.mid(first, 3).toUInt() & 0xFFu; };
  return channel(0) | channel(3) << 8 | channel(6) << 16;
}

void pickFlower(MainWindow& form, std::int16_t index) {
  const Element* flower = form.model.find(PaletteFlower, index);
  // An index with no flower changes nothing.
  if (!flower) return;
  startPaintMode(form);
  form.state.penColour = penColourFromTag(flower->tag);
}

void connectPalette(EventRouter& events) {
  events.onMouseDown(PaletteFlower, [](MainWindow& form, std::int16_t index, MouseButton, double, double) {
    pickFlower(form, index);
  });
}

}  // namespace kids::drawing
