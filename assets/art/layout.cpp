// SPDX-License-Identifier: MIT
// Twips to picture pixels.
#include "layout.h"

namespace kids::art {

// Divides each twip value by 15. For example, left 1500 and width 3000 twips become 100 and 200
// pixels.
QRectF pixels(const Rect& twips) {
  return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
          twips.height / kTwipsPerPixel};
}

// Shifts the result so that the origin rectangle's top-left corner becomes (0, 0).
QRectF pixelsIn(const Rect& twips, const Rect& origin) {
  return pixels(twips).translated(-origin.left / kTwipsPerPixel, -origin.top / kTwipsPerPixel);
}

QRectF rectOf(const ElementModel& form, Group group, int index) { return pixels(form.at(group, index).rect); }

QRectF rectIn(const ElementModel& form, Group group, int index, Group picture, int pictureIndex) {
  return pixelsIn(form.at(group, index).rect, form.at(picture, pictureIndex).rect);
}

}  // namespace kids::art
