// SPDX-License-Identifier: MIT
// Rendering a picture at 1x or 2x.
#include "canvas.h"

#include <QPainter>

namespace kids::art {

void smooth(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QImage render(const ArtPiece& piece, int scale) {
  QImage image(piece.size * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  smooth(painter);
  painter.scale(scale, scale);
  piece.draw(painter);
  painter.end();
  return image;
}

}  // namespace kids::art
