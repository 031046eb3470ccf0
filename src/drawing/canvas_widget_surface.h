// SPDX-License-Identifier: MIT
// The canvas widget as the core's drawing surface; lives as long as the widget.
#pragma once

#include "drawing/canvas_surface.h"

#include <QObject>

namespace kids {

class CanvasWidget;
class MainWindow;

class CanvasWidgetSurface : public QObject, public CanvasSurface {
 public:
  /// Becomes the form's canvas surface; a child of the widget, so it goes when the widget goes.
  CanvasWidgetSurface(MainWindow& form, CanvasWidget* canvas);
  ~CanvasWidgetSurface() override;

  void drawSegment(double x1, double y1, double x2, double y2, int widthPx, Rgb colour) override;

 private:
  MainWindow& form_;
  CanvasWidget* canvas_;
};

}  // namespace kids
