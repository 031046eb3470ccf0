// SPDX-License-Identifier: MIT
#include "app/picture_store.h"

#include "app/pictures.h"
#include "app/png_image.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResource>

#include <utility>

// The pictures are compiled into the kids_art library; naming its resources here links them in.
static void loadArtResources() { Q_INIT_RESOURCE(kids_art); }

namespace kids {

namespace {
QPixmap standIn(const QString& key) {
  const pictures::PictureInfo* info = pictures::find(key);
  const QSize size = info ? QSize(info->width, info->height) : QSize(32, 32);
  QPixmap pixmap(size);
  pixmap.fill(QColor(0xfff3d6));
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x8a5a2b));
  painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
  painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, key);
  return pixmap;
}

/// On a screen of twice the density the pictures drawn at double size are used, so they stay
/// sharp; their sizes in logical pixels are the same.
bool sharpScreen() { return qGuiApp && qGuiApp->devicePixelRatio() >= 1.5; }

/// The picture decoded afresh from the resource's bytes, where they lie in the program, and
/// held nowhere else (QPixmap::load would keep a second reference in Qt's pixmap cache).
QPixmap decode(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  QImage image = decodePng(QByteArrayView(resource.data(), resource.size()));
  return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

QPixmap loadPicture(const QString& key) {
  if (sharpScreen()) {
    QPixmap sharp = decode(PictureStore::resourcePath(key, 2));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  return decode(PictureStore::resourcePath(key));
}

qint64 bytesOf(const QPixmap& pixmap) { return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8; }
}  // namespace

PictureStore::PictureStore(qint64 budget) : budget_(budget) {
  static const bool loaded = (loadArtResources(), true);
  Q_UNUSED(loaded);
}

QString PictureStore::resourcePath(const QString& key, int scale) {
  return QStringLiteral(":/art/") + key + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QPixmap PictureStore::pixmap(const QString& key) {
  if (key.isEmpty()) return {};
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->lastUse = ++uses_;
    return it->pixmap;
  }
  QPixmap loaded = loadPicture(key);
  if (loaded.isNull()) loaded = standIn(key);
  bytes_ += bytesOf(loaded);
  cache_.insert(key, Held{loaded, ++uses_});
  trimTo(sharpScreen() ? 4 * budget_ : budget_);
  return loaded;
}

void PictureStore::trimTo(qint64 budget) {
  // The least recently shown go first; what the screen now shows was asked for last.
  while (bytes_ > budget && cache_.size() > 1) {
    auto oldest = cache_.begin();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->lastUse < oldest->lastUse) oldest = it;
    bytes_ -= bytesOf(oldest->pixmap);
    cache_.erase(oldest);
  }
}

}  // namespace kids
