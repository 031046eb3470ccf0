// SPDX-License-Identifier: MIT
// Shapes shared by the pictures: tiles, buttons, frames, flowers, arrows, stars.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kids::art {

/// A colour made darker (factor < 1) or lighter (factor > 1) towards white.
QColor shade(const QColor& colour, double factor);

/// A soft shadow under a shape, offset down and right.
void dropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset = {1.5, 2.0}, int alpha = 70);

/// A rounded tile filling `rect` with a flat face, a darker rim and a shadow beneath.
void tile(QPainter& painter, const QRectF& rect, const QColor& face, double radius = 7);

/// A round button: flat face, light rim and a shadow.
void roundButton(QPainter& painter, QPointF centre, double radius, const QColor& face);

/// A pill-shaped button filling `rect`.
void pill(QPainter& painter, const QRectF& rect, const QColor& face);

/// A window frame: a rounded band of `band` width around a field.
void windowFrame(QPainter& painter, const QRectF& outer, double band, const QColor& frame, const QColor& field);

/// A flower of petals around a centre, the whole of it in one colour, outlined so that it
/// stands out on red as well as on white.
void flower(QPainter& painter, QPointF centre, double radius, const QColor& colour);

/// A five-pointed star.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5);

/// A curved arrow turning back to the left (mirrored: to the right), in a box.
QPainterPath turnArrowPath(const QRectF& box, bool right);

/// A fat arrow pointing left, filling a box.
QPainterPath leftArrowPath(const QRectF& box);

/// A straight pointer line with a head at `to`, used to annotate the help pages.
void pointerArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width = 2.0);

/// A soft background for item pictures: a pastel wash lighter in the middle.
void pastelWash(QPainter& painter, const QRectF& rect, const QColor& hue);

}  // namespace kids::art
