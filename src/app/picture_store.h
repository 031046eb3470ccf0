// SPDX-License-Identifier: MIT
// The pictures of the windows, decoded from the program's resources when first shown.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

namespace kids {

class PictureStore {
 public:
  /// Makes the pictures compiled into the program available as resources.
  PictureStore();
  /// The picture for a key; an empty key gives a null pixmap. A picture the resources lack
  /// is painted as a labelled stand-in of its catalogued size.
  const QPixmap& pixmap(const QString& key);
  /// The resource path a picture key is stored under, drawn at scale 1 or 2.
  static QString resourcePath(const QString& key, int scale = 1);

 private:
  QHash<QString, QPixmap> cache_;
};

}  // namespace kids
