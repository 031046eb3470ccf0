// SPDX-License-Identifier: MIT
#include "app/picture_store.h"

#include "app/pictures.h"
#include "app/picture_pixels.h"
#include "app/resident_pages.h"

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

QPixmap loadPicture(const QString& key) {
  // A pixmap made from the image by move shares its pixels: nothing is copied, and nothing is
  // held elsewhere (QPixmap::load would keep a second reference in Qt's pixmap cache).
  if (sharpScreen()) {
    QImage sharp = PictureStore::decode(key, 2);
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return QPixmap::fromImage(std::move(sharp));
    }
  }
  QImage image = PictureStore::decode(key, 1);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

qint64 bytesOf(const QPixmap& pixmap) { return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8; }
}  // namespace

PictureStore::PictureStore(qint64 budget) : budget_(budget) {
  static const bool loaded = (loadArtResources(), true);
  Q_UNUSED(loaded);
}

QString PictureStore::resourcePath(const QString& key, int scale) {
  return QStringLiteral(":/art/") + key + (scale == 2 ? QStringLiteral("@2x.pixels") : QStringLiteral(".pixels"));
}

QImage PictureStore::decode(const QString& key, int scale) {
  // The packed pixels are read where they lie in the program and unpacked into the image.
  const QResource resource(resourcePath(key, scale));
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  const QByteArrayView packed(resource.data(), resource.size());
  pixels::Header header;
  if (!pixels::readHeader(packed, header)) return {};
  const auto format = static_cast<QImage::Format>(header.format);
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  QImage image(int(header.width), int(header.height), format);
  const bool unpacked = !image.isNull() && pixels::unpack(packed, reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
  // The packed picture is read once: its pages need not stay in the program beside the image.
  residentPages::release(packed.data(), packed.size());
  if (!unpacked) return {};
  return image;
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

void PictureStore::letGoOfPicturesNotAskedSince(quint64 mark) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->lastUse > mark) {
      ++it;
      continue;
    }
    bytes_ -= bytesOf(it->pixmap);
    it = cache_.erase(it);
  }
}

void PictureStore::letGo(const QString& key) {
  const auto it = cache_.constFind(key);
  if (it == cache_.cend()) return;
  bytes_ -= bytesOf(it->pixmap);
  cache_.erase(it);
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
