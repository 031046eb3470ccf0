// SPDX-License-Identifier: MIT
// Free-hand strokes on the canvas: a chain of segments, one per pointer movement.
#pragma once

#include "app/element.h"
#include "app/event_router.h"

#include <cstdint>

namespace kids {
class MainWindow;
}

namespace kids::drawing {

/// To the nearest whole twip, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int32_t nearestTwip(double twips);
/// A pen colour (red in the low byte) as channels.
Rgb toRgb(std::uint32_t penColour);

/// Any press starts a stroke; a press with a button other than the left one ends paint mode.
void startStroke(MainWindow& form, MouseButton button, double x, double y);
/// While a stroke is on, a segment from the last position to this one; always remembers it.
void movePen(MainWindow& form, MouseButton button, double x, double y);
/// Any release ends the stroke.
void endStroke(MainWindow& form, MouseButton button, double x, double y);

/// Registers the canvas's press, movement and release handlers.
void connectStrokes(EventRouter& events);

}  // namespace kids::drawing
