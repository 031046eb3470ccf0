// SPDX-License-Identifier: MIT
// Shapes shared by the pictures.
#include "paint_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace kids::art {

// A factor of 1 or less scales each channel towards black: 0.75 keeps three quarters. Above 1,
// each channel moves towards white by factor − 1, capped at 1, so 1.5 takes a channel of 0.4 to
// 0.4 + 0.6 × 0.5 = 0.7, and 2 or more gives white. Alpha is kept as it is.
QColor shade(const QColor& colour, double factor) {
  if (factor <= 1.0) {
    return QColor::fromRgbF(colour.redF() * factor, colour.greenF() * factor, colour.blueF() * factor, colour.alphaF());
  }
  const double t = std::min(1.0, factor - 1.0);
  auto towardsWhite = [t](double c) { return c + (1.0 - c) * t; };
  return QColor::fromRgbF(towardsWhite(colour.redF()), towardsWhite(colour.greenF()), towardsWhite(colour.blueF()),
                          colour.alphaF());
}

// Fills the same path in translucent black with the painter shifted, so callers must paint the
// shape's face afterwards to cover all but the offset edge.
void dropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int alpha) {
  painter.save();
  painter.translate(offset);
  painter.fillPath(shape, QColor(0, 0, 0, alpha));
  painter.restore();
}

// The shadow goes down first and the face over it. The rim is inset by half its 1.2-pixel pen,
// with the radius reduced to match, so the stroke stays inside rect.
void tile(QPainter& painter, const QRectF& rect, const QColor& face, double radius) {
  QPainterPath shape;
  shape.addRoundedRect(rect, radius, radius);
  dropShadow(painter, shape);
  painter.fillPath(shape, face);
  painter.save();
  painter.setPen(QPen(shade(face, 0.75), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), radius - 0.6, radius - 0.6);
  painter.restore();
}

// Two rings: a white highlight 1.4 pixels inside the edge and a darker rim 0.5 pixels inside,
// drawn after the face so both show.
void roundButton(QPainter& painter, QPointF centre, double radius, const QColor& face) {
  QPainterPath shape;
  shape.addEllipse(centre, radius, radius);
  dropShadow(painter, shape);
  painter.fillPath(shape, face);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 220), 1.6));
  painter.drawEllipse(centre, radius - 1.4, radius - 1.4);
  painter.setPen(QPen(shade(face, 0.7), 1.0));
  painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
  painter.restore();
}

void pill(QPainter& painter, const QRectF& rect, const QColor& face) {
  QPainterPath shape;
  const double r = rect.height() / 2;
  shape.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -1.5), r - 1, r - 1);
  dropShadow(painter, shape, {0.8, 1.2}, 90);
  painter.fillPath(shape, face);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
  painter.drawRoundedRect(rect.adjusted(1.6, 1.6, -1.6, -2.6), r - 2.5, r - 2.5);
  painter.restore();
}

void windowFrame(QPainter& painter, const QRectF& outer, double band, const QColor& frame, const QColor& field) {
  painter.fillRect(outer, frame);
  const QRectF inner = outer.adjusted(band, band, -band, -band);
  QPainterPath fieldShape;
  fieldShape.addRoundedRect(inner, 8, 8);
  painter.fillPath(fieldShape, shade(frame, 0.7));
  QPainterPath inset;
  inset.addRoundedRect(inner.adjusted(1.5, 1.5, -1, -1), 7, 7);
  painter.fillPath(inset, field);
  painter.save();
  painter.setPen(QPen(shade(frame, 1.45), 1.2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(outer.adjusted(band / 2.6, band / 2.6, -band / 2.6, -band / 2.6), 6, 6);
  painter.restore();
}

void flower(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  const bool light = colour.lightnessF() > 0.8;
  const QColor rim = light ? QColor(150, 150, 150) : shade(colour, 0.6);
  const double petalR = radius * 0.42;
  QPainterPath petals;
  petals.addEllipse(centre, radius - petalR, radius - petalR);
  for (int k = 0; k < 6; ++k) {
    const double a = qDegreesToRadians(k * 60.0 - 90.0);
    QPainterPath petal;
    petal.addEllipse(centre + QPointF(std::cos(a), std::sin(a)) * (radius - petalR), petalR, petalR);
    // Uniting the petals into one path makes the halo and rim strokes trace only the outer
    // outline, not the overlaps between petals.
    petals = petals.united(petal);
  }
  painter.save();
  // A white halo lets a red flower stand out on the red frame.
  painter.setPen(QPen(QColor(255, 255, 255), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The halo is stroked before the fill, so the fill covers its inner half and only about 1.2
  // pixels of white remain outside.
  painter.drawPath(petals);
  painter.fillPath(petals, colour);
  painter.setPen(QPen(rim, 0.9));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(petals);
  // Each petal gets a gleam, and a fine crease runs between neighbours.
  const double heart = radius * 0.36;
  const QColor gleam = light ? QColor(235, 235, 235) : shade(colour, 1.35);
  for (int k = 0; k < 6; ++k) {
    const double a = qDegreesToRadians(k * 60.0 - 90.0);
    const QPointF dir(std::cos(a), std::sin(a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gleam);
    painter.drawEllipse(centre + dir * (radius * 0.68), petalR * 0.36, petalR * 0.36);
    // Each crease runs at 30° between two petals, from the heart's edge (0.36r) out to 0.66r.
    const double b = a + qDegreesToRadians(30.0);
    const QPointF between(std::cos(b), std::sin(b));
    painter.setPen(QPen(rim, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + between * heart, centre + between * (radius * 0.66));
  }
  // The heart of the flower keeps the flower's own colour, ringed in gold.
  painter.setPen(QPen(QColor(255, 214, 0), 1.6));
  painter.setBrush(colour);
  painter.drawEllipse(centre, heart, heart);
  painter.restore();
}

// Makes 2 × points vertices, alternating outer and inner radii, every 180 / points degrees from
// the top. Five points give 10 vertices 36° apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points) {
  QPainterPath path;
  for (int k = 0; k < points * 2; ++k) {
    const double r = (k % 2 == 0) ? outer : inner;
    const double a = qDegreesToRadians(-90.0 + k * 180.0 / points);
    const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * r;
    if (k == 0) path.moveTo(p);
    else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Qt arc angles count anticlockwise from three o'clock, so −60° is lower right. A 250° sweep
// passes over the top and ends at 190°, just below centre on the left. The stroker uses flat caps,
// so the body ends square under the head.
QPainterPath turnArrowPath(const QRectF& box, bool right) {
  // A thick arc from the lower right over the top to the left, ending in a head pointing down.
  const QPointF c = box.center() + QPointF(0, box.height() * 0.08);
  const double r = box.width() * 0.30;
  const double thick = box.width() * 0.13;
  QPainterPath arc;
  arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -60);
  arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -60, 250);
  QPainterPathStroker stroker;
  stroker.setWidth(thick);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath body = stroker.createStroke(arc);
  const QPointF end = arc.currentPosition();
  const double h = thick * 1.6;
  QPainterPath head;
  // The head's base lies 0.2 × thick above the arc's end and spans 2h; its tip lies 1.1h below, so
  // the head points down.
  head.moveTo(end + QPointF(-h, -thick * 0.2));
  head.lineTo(end + QPointF(h, -thick * 0.2));
  head.lineTo(end + QPointF(0, h * 1.1));
  head.closeSubpath();
  QPainterPath arrow = body.united(head);
  // Mirrors about the vertical line through the box's centre, which keeps the arrow inside the
  // same box.
  if (right) {
    QTransform mirror;
    mirror.translate(box.center().x(), 0);
    mirror.scale(-1, 1);
    mirror.translate(-box.center().x(), 0);
    arrow = mirror.map(arrow);
  }
  return arrow;
}

// Seven vertices: the tip at the left middle, a head taking 45% of the width, and a shaft 44% of
// the height, centred vertically.
QPainterPath leftArrowPath(const QRectF& box) {
  const double w = box.width(), h = box.height();
  const double headW = w * 0.45, shaft = h * 0.44;
  QPainterPath path;
  path.moveTo(box.left(), box.center().y());
  path.lineTo(box.left() + headW, box.top());
  path.lineTo(box.left() + headW, box.center().y() - shaft / 2);
  path.lineTo(box.right(), box.center().y() - shaft / 2);
  path.lineTo(box.right(), box.center().y() + shaft / 2);
  path.lineTo(box.left() + headW, box.center().y() + shaft / 2);
  path.lineTo(box.left() + headW, box.bottom());
  path.closeSubpath();
  return path;
}

void pointerArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width) {
  const QLineF line(from, to);
  const double headLength = width * 4.0;
  QLineF shaft = line;
  // The shaft stops 0.8 head lengths short of the tip, so its round cap ends under the head
  // instead of poking past the point. A shaft shorter than that is clamped to zero length.
  shaft.setLength(std::max(0.0, line.length() - headLength * 0.8));
  painter.save();
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(shaft);
  // The angle points from the tip back towards from, and the two barbs open ±24° around it. If
  // from equals to, atan2(0, 0) is 0 and the head opens towards the right.
  const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
  const double spread = qDegreesToRadians(24.0);
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * headLength);
  head.lineTo(to + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * headLength);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.fillPath(head, colour);
  painter.restore();
}

void pastelWash(QPainter& painter, const QRectF& rect, const QColor& hue) {
  // The gradient's radius is 0.7 of the longer side, and both stops are shaded well towards white,
  // giving a pale centre that darkens slightly outwards.
  QRadialGradient wash(rect.center(), std::max(rect.width(), rect.height()) * 0.7);
  wash.setColorAt(0.0, shade(hue, 1.92));
  wash.setColorAt(1.0, shade(hue, 1.62));
  painter.fillRect(rect, wash);
}

}  // namespace kids::art
