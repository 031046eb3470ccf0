// SPDX-License-Identifier: MIT
#include "drawing/strokes.h"

#include "app/form1.h"
#include "drawing/canvas_surface.h"
#include "drawing/paint_mode.h"

#include <cmath>

namespace kids::drawing {

std::int32_t nearestTwip(double twips) {
  // Explicit, so that no change of the floating-point rounding mode can move a stroke.
  const double below = std::floor(twips);
  const double rest = twips - below;
  const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0);
  return static_cast<std::int32_t>(up ? below + 1.0 : below);
}

Rgb toRgb(std::uint32_t penColor) {
  return {static_cast<std::uint8_t>(penColor & 0xFFu), static_cast<std::uint8_t>(penColor >> 8 & 0xFFu),
          static_cast<std::uint8_t>(penColor >> 16 & 0xFFu)};
}

void Picture1_MouseDown(Form1& form, MouseButton Button, double, double) {
  if (Button != MouseButton::Left) endPaintMode(form);
  form.state.IsDrawing = true;  // the press point itself is neither kept nor painted
}

void Picture1_MouseMove(Form1& form, MouseButton, double X, double Y) {
  Form1State& s = form.state;
  if (s.IsDrawing && form.canvasSurface)
    form.canvasSurface->drawSegment(s.LastX, s.LastY, X, Y, s.Draw_width, toRgb(s.PenColor));
  s.LastX = nearestTwip(X);
  s.LastY = nearestTwip(Y);
}

void Picture1_MouseUp(Form1& form, MouseButton, double, double) { form.state.IsDrawing = false; }

void connectStrokes(EventRouter& events) {
  events.onMouseDown(Picture1, [](Form1& form, std::int16_t, MouseButton b, double x, double y) {
    Picture1_MouseDown(form, b, x, y);
  });
  events.onMouseMove(Picture1, [](Form1& form, std::int16_t, MouseButton b, double x, double y) {
    Picture1_MouseMove(form, b, x, y);
  });
  events.onMouseUp(Picture1, [](Form1& form, std::int16_t, MouseButton b, double x, double y) {
    Picture1_MouseUp(form, b, x, y);
  });
}

}  // namespace kids::drawing
