// SPDX-License-Identifier: MIT
#include "app/canvas_widget.h"

#include "app/element_painter.h"
#include "app/main_window.h"
#include "app/mouse_buttons.h"
#include "app/picture_store.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>
#include <QStyleHints>

namespace kids {

namespace {
constexpr double kTwipsPerPixel = 15.0;
}

CanvasWidget::CanvasWidget(MainWindow& form, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), form_(form), pictures_(pictures) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::syncFromModel() {
  const Element& canvas = std::as_const(form_.model).at(Canvas);
  const QRect rect = toPixels(canvas.rect);
  if (geometry() != rect) setGeometry(rect);
  if (size() != strokesSize_ || pictureSerial_ != canvas.pictureSerial) {
    pictureSerial_ = canvas.pictureSerial;
    strokesSize_ = size();
    strokes_ = QImage();  // made at the first stroke: most cards are never drawn on
    update();  // a new picture, and every stroke gone
  }
  setVisible(canvas.visible);
}

void CanvasWidget::drawSegment(QPointF from, QPointF to, int width, QColor colour) {
  // Aliased, so that every pixel of a stroke is the pen's own colour, with the line's edges
  // between pixels: an odd width runs through pixel centres, an even one along pixel corners,
  // and a straight stroke is exactly `width` pixels across.
  const QPointF offset = width % 2 ? QPointF(0.5, 0.5) : QPointF();
  auto onGrid = [&offset](QPointF p) { return QPointF(std::floor(p.x()), std::floor(p.y())) + offset; };
  if (strokes_.isNull()) {
    strokes_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    strokes_.fill(Qt::transparent);
  }
  QPainter painter(&strokes_);
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(onGrid(from), onGrid(to));
  const int margin = width / 2 + 2;
  update(QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  const Element& canvas = std::as_const(form_.model).at(Canvas);
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(canvas.backColor));
  const QPixmap& pixmap = pictures_.pixmap(canvas.picture);
  if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
  if (!strokes_.isNull()) painter.drawImage(0, 0, strokes_);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position() * kTwipsPerPixel;
  if (event->button() == Qt::LeftButton) {
    leftPressedInside_ = true;
    leftPressAt_ = event->position();
    strayed_ = false;
  }
  form_.mouseDown({Canvas, 0}, toMouseButton(event->button()), p.x(), p.y());
  emit handled();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position() * kTwipsPerPixel;
  // A child who draws does not want a sentence spoken at every stroke; a shaky click still counts.
  const int slack = QGuiApplication::styleHints()->startDragDistance();
  if (leftPressedInside_ && (event->position() - leftPressAt_).manhattanLength() > slack) strayed_ = true;
  form_.mouseMove({Canvas, 0}, toMouseButton(event->buttons()), p.x(), p.y());
  emit handled();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position() * kTwipsPerPixel;
  form_.mouseUp({Canvas, 0}, toMouseButton(event->button()), p.x(), p.y());
  const bool inside = rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton && leftPressedInside_ && !strayed_ && inside) form_.click({Canvas, 0});
  if (event->button() == Qt::RightButton && inside) form_.click({Canvas, 0}, MouseButton::Right);
  if (event->button() == Qt::LeftButton) leftPressedInside_ = false;
  emit handled();
}

}  // namespace kids
