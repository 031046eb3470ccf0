// SPDX-License-Identifier: MIT
#include "drawing/canvas_widget_surface.h"

#include "app/canvas_widget.h"
#include "app/main_window.h"

namespace kids {

namespace {
// Adapts the canvas widget to the core's drawing seam by dividing twip coordinates by 15 to get
// pixels. It registers itself on the form for the widget's lifetime.
constexpr double kTwipsPerPixel = 15.0;
}

CanvasWidgetSurface::CanvasWidgetSurface(MainWindow& form, CanvasWidget* canvas)
    : QObject(canvas), form_(form), canvas_(canvas) {
  form_.canvasSurface = this;
}

CanvasWidgetSurface::~CanvasWidgetSurface() {
  // Clears the pointer only if it still points here, so a surface registered later stays in place.
  if (form_.canvasSurface == this) form_.canvasSurface = nullptr;
}

void CanvasWidgetSurface::drawSegment(double x1, double y1, double x2, double y2, int widthPx, Rgb colour) {
  canvas_->drawSegment(QPointF(x1, y1) / kTwipsPerPixel, QPointF(x2, y2) / kTwipsPerPixel, widthPx,
                       QColor(colour.r, colour.g, colour.b));
}

}  // namespace kids
