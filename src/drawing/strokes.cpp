// SPDX-License-Identifier: MIT
#include "drawing/strokes.h"

#include "app/main_window.h"
#include "drawing/canvas_surface.h"
#include "drawing/paint_mode.h"

#include <cmath>

namespace kids::drawing {

// Free-hand strokes: a press turns stroking on, each move paints from the remembered last point to
// the pointer, and a release turns it off. The last point is updated on every move, inside a
// stroke or not, so a stroke's first segment starts at the previous move's position.
std::int32_t nearestTwip(double twips) {
  // Explicit, so that no change of the floating-point rounding mode can move a stroke.
  const double below = std::floor(twips);
  const double rest = twips - below;
  // Worked cases: 2.5 has an even floor of 2 and stays 2; 3.5 has an odd floor of 3 and goes to 4;
  // -2.5 has a floor of -3, where fmod gives -1, so it goes up to -2.
  const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0);
  return static_cast<std::int32_t>(up ? below + 1.0 : below);
}

Rgb toRgb(std::uint32_t penColour) {
  // Red comes from bits 0-7, green from bits 8-15 and blue from bits 16-23.
  return {static_cast<std::uint8_t>(penColour & 0xFFu), static_cast<std::uint8_t>(penColour >> 8 & 0xFFu),
          static_cast<std::uint8_t>(penColour >> 16 & 0xFFu)};
}

void startStroke(MainWindow& form, MouseButton button, double, double) {
  // A non-left press still starts a stroke; it only leaves paint mode.
  if (button != MouseButton::Left) endPaintMode(form);
  form.state.stroking = true;  // the press point itself is neither kept nor painted
}

void movePen(MainWindow& form, MouseButton, double x, double y) {
  MainWindowState& s = form.state;
  // With no surface nothing is drawn, but the position is still tracked.
  if (s.stroking && form.canvasSurface)
    form.canvasSurface->drawSegment(s.lastX, s.lastY, x, y, s.penWidth, toRgb(s.penColour));
  // Each segment ends at the unrounded point, while the next one starts from its rounded copy.
  s.lastX = nearestTwip(x);
  s.lastY = nearestTwip(y);
}

void endStroke(MainWindow& form, MouseButton, double, double) { form.state.stroking = false; }

void connectStrokes(EventRouter& events) {
  events.onMouseDown(Canvas, [](MainWindow& form, std::int16_t, MouseButton b, double x, double y) {
    startStroke(form, b, x, y);
  });
  events.onMouseMove(Canvas, [](MainWindow& form, std::int16_t, MouseButton b, double x, double y) {
    movePen(form, b, x, y);
  });
  events.onMouseUp(Canvas, [](MainWindow& form, std::int16_t, MouseButton b, double x, double y) {
    endStroke(form, b, x, y);
  });
}

}  // namespace kids::drawing
