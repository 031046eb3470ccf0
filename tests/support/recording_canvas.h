// SPDX-License-Identifier: MIT
// Test stub of the canvas surface: records every segment the core paints.
#pragma once

#include "drawing/canvas_surface.h"

#include <vector>

namespace kids::test {

struct Segment {
  double x1, y1, x2, y2;
  int widthPx;
  Rgb colour;
  friend bool operator==(const Segment&, const Segment&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") w" << s.widthPx << " rgb("
            << int(s.colour.r) << "," << int(s.colour.g) << "," << int(s.colour.b) << ")";
}

class RecordingCanvas : public CanvasSurface {
 public:
  void drawSegment(double x1, double y1, double x2, double y2, int widthPx, Rgb colour) override {
    segments.push_back({x1, y1, x2, y2, widthPx, colour});
  }
  std::vector<Segment> segments;
};

}  // namespace kids::test
