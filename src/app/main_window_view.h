// SPDX-License-Identifier: MIT
// The main window: paints the element model and forwards every event to the core.
#pragma once

#include "app/element.h"
#include "app/event_router.h"
#include "app/timers.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QTimer;

namespace kids {

class CanvasWidget;
class MainWindow;
class PictureStore;

class MainWindowView : public QWidget {
  Q_OBJECT
 public:
  MainWindowView(MainWindow& form, PictureStore& pictures, QWidget* parent = nullptr);

  CanvasWidget* canvas() const { return canvas_; }
  /// Brings the widgets in line with the model after an event: canvas, pointer, repaint.
  void sync();
  /// sync(), and the window painted at once rather than at the next turn of the event loop:
  /// for a handler that is about to open a modal window over it.
  void showNow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::optional<ElementId> elementAt(QPointF pixels) const;
  void updatePointer(std::optional<ElementId> under);

  MainWindow& form_;
  PictureStore& pictures_;
  CanvasWidget* canvas_;
  std::array<QTimer*, kTimerCount> timers_{};
  std::optional<ElementId> pressed_;
  bool paintCursorOn_ = false;
  std::uint64_t paintedRevision_ = ~std::uint64_t{0};
  std::uint64_t paintedBanner_ = 0;
};

}  // namespace kids
