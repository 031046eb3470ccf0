// SPDX-License-Identifier: MIT
// The two pencils: the window icon, also the palette's pointer (tip at the bottom-left
// corner, (1, 30)), and the small paint pointer (tip at the centre, (16, 16)).
#include "art_book.h"
#include "paint_kit.h"

#include "app/pictures.h"

#include <QPainter>

namespace kids::art {

namespace {

/// A pencil lying along +x from its tip at the origin, `length` long and `width` thick.
void pencil(QPainter& painter, QPointF tip, double length, double width) {
  const double cone = width * 1.15, ferrule = width * 0.35, eraser = width * 0.55;
  const double half = width / 2;
  const double body = length - cone - ferrule - eraser;
  painter.save();
  painter.translate(tip);
  painter.rotate(-45);
  const QPen outline(QColor(60, 40, 20), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainterPath wood;
  wood.moveTo(0, 0);
  wood.lineTo(cone, -half);
  wood.lineTo(cone, half);
  wood.closeSubpath();
  // A light halo keeps the pointer visible on the dark flowers and on black strokes.
  QPainterPath whole = wood;
  whole.addRect(QRectF(cone, -half, length - cone, width));
  painter.strokePath(whole, QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(wood, QColor(0xf5, 0xd0, 0x9a));
  QPainterPath lead;
  lead.moveTo(0, 0);
  lead.lineTo(cone * 0.38, -half * 0.38);
  lead.lineTo(cone * 0.38, half * 0.38);
  lead.closeSubpath();
  painter.fillPath(lead, QColor(50, 50, 60));
  painter.strokePath(wood, outline);
  double x = cone;
  const QRectF shaft(x, -half, body, width);
  painter.fillRect(shaft, QColor(0xff, 0xc1, 0x07));
  painter.fillRect(QRectF(x, -half, body, width / 3), QColor(0xff, 0xd5, 0x4f));
  painter.fillRect(QRectF(x, half - width / 3, body, width / 3), QColor(0xff, 0xa0, 0x00));
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(shaft);
  x += body;
  painter.fillRect(QRectF(x, -half, ferrule, width), QColor(0xb0, 0xbe, 0xc5));
  painter.drawRect(QRectF(x, -half, ferrule, width));
  x += ferrule;
  QPainterPath rubber;
  rubber.addRoundedRect(QRectF(x, -half, eraser, width), width * 0.25, width * 0.25);
  painter.fillPath(rubber, QColor(0xf4, 0x8f, 0xb1));
  painter.drawPath(rubber);
  painter.restore();
}

}  // namespace

void addPointers(ArtList& list, const ArtContext&) {
  list.push_back({pictures::kWindowIcon, {32, 32}, [](QPainter& p) { pencil(p, QPointF(1, 30), 40, 8.5); }});
  list.push_back({pictures::kPaintPointer, {32, 32}, [](QPainter& p) { pencil(p, QPointF(16, 16), 20, 5.5); }});
}

}  // namespace kids::art
