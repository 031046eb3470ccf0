// SPDX-License-Identifier: MIT
// Loading emoji SVGs and centring them by what they actually paint.
#include "emoji_book.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kids::art {

struct EmojiBook::Entry {
  std::unique_ptr<QSvgRenderer> svg;
  QRectF ink;  // fractions of the picture's square
};

namespace {

constexpr int kProbeSize = 360;  // ten probe pixels per unit of Twemoji's 36-unit square

/// The box of the pixels an SVG covers, as fractions of its square: the SVG's view box
/// includes margins that differ from one emoji to the next.
QRectF opaqueBox(QSvgRenderer& svg) {
  QImage probe(kProbeSize, kProbeSize, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  QPainter painter(&probe);
  svg.render(&painter, QRectF(0, 0, kProbeSize, kProbeSize));
  painter.end();
  int left = kProbeSize, top = kProbeSize, right = -1, bottom = -1;
  for (int y = 0; y < kProbeSize; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < kProbeSize; ++x) {
      if (qAlpha(line[x]) < 24) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  const double unit = 1.0 / kProbeSize;
  return {left * unit, top * unit, (right - left + 1) * unit, (bottom - top + 1) * unit};
}

}  // namespace

EmojiBook::EmojiBook(QString folder) : folder_(std::move(folder)) {}
EmojiBook::~EmojiBook() = default;

const EmojiBook::Entry& EmojiBook::entry(const QString& code) const {
  auto it = entries_.find(code);
  if (it != entries_.end()) return *it->second;
  auto made = std::make_unique<Entry>();
  const QString path = folder_ + QLatin1Char('/') + code + QStringLiteral(".svg");
  made->svg = std::make_unique<QSvgRenderer>(path);
  if (!made->svg->isValid()) {
    std::fprintf(stderr, "kids-art: cannot read the emoji picture %s\n", qPrintable(path));
    std::exit(2);
  }
  made->ink = opaqueBox(*made->svg);
  return *entries_.emplace(code, std::move(made)).first->second;
}

QRectF EmojiBook::ink(const QString& code) const { return entry(code).ink; }

void EmojiBook::draw(QPainter& painter, const QString& code, const QRectF& box) const {
  const Entry& e = entry(code);
  // Side of the whole square such that its opaque part just fits the box.
  const double side = std::min(box.width() / e.ink.width(), box.height() / e.ink.height());
  const QPointF inkCentre = e.ink.center() * side;
  const QRectF square(box.center() - inkCentre, QSizeF(side, side));
  // Rendered on a layer of the painter's own device pixels, so that a soft shadow can be cut
  // from its shape: light emoji (a sheep, eggs) then stand out on light cards.
  const QRect device = painter.deviceTransform().mapRect(square).toAlignedRect();
  QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter onLayer(&layer);
    onLayer.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    onLayer.translate(-device.topLeft());
    onLayer.setTransform(painter.deviceTransform(), true);
    e.svg->render(&onLayer, square);
  }
  QImage shadow = layer;
  {
    QPainter tint(&shadow);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shadow.rect(), QColor(60, 30, 0, 55));
  }
  painter.save();
  painter.resetTransform();
  const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  const QPointF offset = QPointF(std::max(0.8, side * 0.022), std::max(1.0, side * 0.032)) * scale;
  painter.drawImage(QPointF(device.topLeft()) + offset, shadow);
  painter.drawImage(device.topLeft(), layer);
  painter.restore();
}

}  // namespace kids::art
