// SPDX-License-Identifier: MIT
#include "drawing/palette.h"

#include "app/form1.h"
#include "drawing/paint_mode.h"

namespace kids::drawing {

std::uint32_t penColourFromTag(const QString& tag) {
  const auto channel = [&tag](int first) { return tag.mid(first, 3).toUInt() & 0xFFu; };
  return channel(0) | channel(3) << 8 | channel(6) << 16;
}

void Image8_MouseDown(Form1& form, std::int16_t Index) {
  const Element* flower = form.model.find(Image8, Index);
  if (!flower) return;
  startPaintMode(form);
  form.state.PenColor = penColourFromTag(flower->tag);
}

void connectPalette(EventRouter& events) {
  events.onMouseDown(Image8, [](Form1& form, std::int16_t index, MouseButton, double, double) {
    Image8_MouseDown(form, index);
  });
}

}  // namespace kids::drawing
