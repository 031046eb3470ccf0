// SPDX-License-Identifier: MIT
// The canvas: shows the current card, takes strokes and the keyboard focus.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace kids {

class MainWindow;
class PictureStore;

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(MainWindow& form, PictureStore& pictures, QWidget* parent);

  /// Takes geometry, visibility and picture from the model; a new picture drops every stroke.
  void syncFromModel();
  /// Draws one stroke segment (pixels, relative to the canvas) onto the stroke layer.
  void drawSegment(QPointF from, QPointF to, int width, QColor colour);

 signals:
  /// Emitted after every event the canvas passed to the core.
  void handled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  MainWindow& form_;
  PictureStore& pictures_;
  QImage strokes_;  ///< null until the first stroke on the card shown
  QSize strokesSize_;
  std::uint32_t pictureSerial_ = 0;
  bool leftPressedInside_ = false;
  /// Where the left button went down, and whether the pointer has since strayed from it:
  /// a press and release in place is a click on the card, a stroke is not.
  QPointF leftPressAt_;
  bool strayed_ = false;
};

}  // namespace kids
