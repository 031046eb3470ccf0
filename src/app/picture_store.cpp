// SPDX-License-Identifier: MIT
#include "app/picture_store.h"

#include "app/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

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
  QPixmap loaded;
  const QString twice = PictureStore::resourcePath(key, 2);
  if (sharpScreen() && QFile::exists(twice) && loaded.load(twice)) {
    loaded.setDevicePixelRatio(2.0);
    return loaded;
  }
  const QString path = PictureStore::resourcePath(key);
  if (QFile::exists(path)) loaded.load(path);
  return loaded;
}
}  // namespace

PictureStore::PictureStore() {
  static const bool loaded = (loadArtResources(), true);
  Q_UNUSED(loaded);
}

QString PictureStore::resourcePath(const QString& key, int scale) {
  return QStringLiteral(":/art/") + key + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

const QPixmap& PictureStore::pixmap(const QString& key) {
  static const QPixmap none;
  if (key.isEmpty()) return none;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const QPixmap loaded = loadPicture(key);
    it = cache_.insert(key, loaded.isNull() ? standIn(key) : loaded);
  }
  return *it;
}

}  // namespace kids
