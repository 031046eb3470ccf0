// SPDX-License-Identifier: MIT
// Fonts and text drawing for the pictures: Chinese, pinyin with tone marks, Latin letters.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

namespace kids::art {

/// The faces the pictures use; all come with the Debian font packages the build installs.
enum class Face { Sans, SansBold, Kai, Letters };

/// A font of a face at a size in pixels.
QFont font(Face face, double pixels);

/// Plain text in a box, laid out by the font's line box (for running text).
void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags = Qt::AlignCenter);

/// Outline of a text, with its baseline at y = 0.
QPainterPath textPath(const QString& text, const QFont& font);

/// Draws a text centred by its ink in a box, shrunk if it does not fit: the way large
/// letters and characters are placed on tiles and cards.
void drawInkCentred(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                    const QPen& outline = Qt::NoPen, Qt::Alignment align = Qt::AlignCenter);

/// Draws a text with its baseline at a given y, centred horizontally on x by its ink.
void drawOnBaseline(QPainter& painter, QPointF anchor, const QString& text, const QFont& font, const QBrush& fill,
                    const QPen& outline = Qt::NoPen);

}  // namespace kids::art
