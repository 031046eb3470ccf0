// SPDX-License-Identifier: MIT
// Paints picture elements and labels the way the main window shows them.
#pragma once

#include "app/element.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace kids {

class PictureStore;

/// Twips to pixels, rounded to the nearest pixel.
QRect toPixels(const Rect& twips);
QColor toQColor(Rgb rgb);

/// The font a label's caption is drawn in: the label's own, fitted to the label's width.
QFont captionFont(const Element& label);

/// Paints one element: a picture unscaled from its top-left corner and clipped to the
/// rectangle, or a label's background and caption. Transparent hit areas paint nothing.
void paintElement(QPainter& painter, const Element& element, PictureStore& pictures);

}  // namespace kids
