// SPDX-License-Identifier: MIT
// The seam to the canvas, where strokes are painted; the view keeps them until the card changes.
#pragma once

#include "app/element.h"

namespace kids {

class CanvasSurface {
 public:
  virtual ~CanvasSurface() = default;
  /// Paints a solid line with round ends from (x1, y1) to (x2, y2), in twips from the canvas's
  /// top-left corner, over whatever lies beneath and clipped to the canvas.
  virtual void drawSegment(double x1, double y1, double x2, double y2, int widthPx, Rgb colour) = 0;
};

}  // namespace kids
