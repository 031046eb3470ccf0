// SPDX-License-Identifier: MIT
#include "app/picture_store.h"

#include "app/pictures.h"

#include <QFile>
#include <QPainter>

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
}  // namespace

QString PictureStore::resourcePath(const QString& key) {
  return QStringLiteral(":/art/") + key + QStringLiteral(".png");
}

const QPixmap& PictureStore::pixmap(const QString& key) {
  static const QPixmap none;
  if (key.isEmpty()) return none;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const QString path = resourcePath(key);
    QPixmap loaded;
    if (QFile::exists(path)) loaded.load(path);
    it = cache_.insert(key, loaded.isNull() ? standIn(key) : loaded);
  }
  return *it;
}

}  // namespace kids
