// SPDX-License-Identifier: MIT
// Where things lie in a picture, taken from the main window's catalogue so that a drawing
// stays under the hotspot that answers for it.
#pragma once

#include "app/element.h"
#include "app/element_model.h"

#include <QRectF>

namespace kids::art {

inline constexpr double kTwipsPerPixel = 15.0;

/// A rectangle in twips, in pixels of the window (or of a window-sized picture).
QRectF pixels(const Rect& twips);
/// A rectangle in twips, in pixels of a picture whose top-left corner lies at `origin`.
QRectF pixelsIn(const Rect& twips, const Rect& origin);
/// An element of the main window, in pixels of the window.
QRectF rectOf(const ElementModel& form, Group group, int index = 0);
/// An element of the main window, in pixels of a picture placed on another element.
QRectF rectIn(const ElementModel& form, Group group, int index, Group picture, int pictureIndex = 0);

}  // namespace kids::art
