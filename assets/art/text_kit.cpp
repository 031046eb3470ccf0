// SPDX-License-Identifier: MIT
// Text drawing for the pictures.
#include "text_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace kids::art {

// Each Face value sets a family; SansBold and Letters are also bold.
QFont font(Face face, double pixels) {
  QFont f;
  switch (face) {
    case Face::Sans: f.setFamily(QStringLiteral("Noto Sans CJK SC")); break;
    case Face::SansBold:
      f.setFamily(QStringLiteral("Noto Sans CJK SC"));
      f.setBold(true);
      break;
    case Face::Kai: f.setFamily(QStringLiteral("AR PL UKai CN")); break;
    case Face::Letters:
      f.setFamily(QStringLiteral("DejaVu Sans"));
      f.setBold(true);
      break;
  }
  // Pictures are images at 96 dpi, so a point is 4/3 of a pixel.
  f.setPointSizeF(pixels * 0.75);
  // Unhinted, antialiased glyphs keep their shapes at the fractional sizes that this function
  // produces.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags) {
  // save and restore keep the font and pen from carrying over into later drawing on the same
  // painter.
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
  painter.restore();
}

QPainterPath textPath(const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

void drawInkCentred(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                    const QPen& outline, Qt::Alignment align) {
  QPainterPath path = textPath(text, font);
  const QRectF ink = path.boundingRect();
  // Empty ink, as for an empty or blank text, draws nothing, which also keeps the divisions below
  // from being by zero.
  if (ink.isEmpty()) return;
  // Only shrinks: ink 80×40 in a 60×60 box gives min(1, 0.75, 1.5) = 0.75.
  const double scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
  QPointF target = box.center();
  // Left or right alignment moves the ink's edge to the box's edge; vertically the ink is always
  // centred.
  if (align & Qt::AlignLeft) target.setX(box.left() + ink.width() * scale / 2);
  if (align & Qt::AlignRight) target.setX(box.right() - ink.width() * scale / 2);
  painter.save();
  painter.translate(target);
  painter.scale(scale, scale);
  painter.translate(-ink.center());
  // The outline is stroked first so the fill covers its inner half.
  if (outline.style() != Qt::NoPen) {
    painter.strokePath(path, outline);
  }
  painter.fillPath(path, fill);
  painter.restore();
}

void drawOnBaseline(QPainter& painter, QPointF anchor, const QString& text, const QFont& font, const QBrush& fill,
                    const QPen& outline) {
  QPainterPath path = textPath(text, font);
  const QRectF ink = path.boundingRect();
  painter.save();
  // No scaling here: the text is drawn at the font's size however wide it is.
  painter.translate(anchor.x() - ink.center().x(), anchor.y());
  if (outline.style() != Qt::NoPen) painter.strokePath(path, outline);
  painter.fillPath(path, fill);
  painter.restore();
}

}  // namespace kids::art
