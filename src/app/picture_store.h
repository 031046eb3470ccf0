// SPDX-License-Identifier: MIT
// The pictures of the windows, decoded from the program's resources when first shown.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace kids {

class PictureStore {
 public:
  /// Decoded pictures kept at most, in bytes at 1x (four times as many on a sharp screen):
  /// more than any one screen with a small window over it shows at once.
  static constexpr qint64 kDefaultBudget = 3 * 1024 * 1024;

  /// Makes the pictures compiled into the program available as resources.
  explicit PictureStore(qint64 budget = kDefaultBudget);
  /// The picture for a key; an empty key gives a null pixmap. A picture the resources lack
  /// is painted as a labelled stand-in of its catalogued size. Pictures not asked for lately
  /// are let go once the budget is spent, and decoded again when next shown.
  QPixmap pixmap(const QString& key);
  /// Where the pictures asked for from now on begin: taken before the main window is painted
  /// whole, and given to letGoOfPicturesNotAskedSince() after.
  quint64 mark() const { return uses_; }
  /// Lets go of every picture not asked for since `mark`: once the main window has been painted
  /// whole, what it did not ask for belongs to screens left behind (or to a small window, which
  /// asks again when it next paints). A picture let go is decoded again when next shown.
  void letGoOfPicturesNotAskedSince(quint64 mark);
  /// Lets go of one picture: a closed small window's.
  void letGo(const QString& key);
  /// Bytes of the pictures held now.
  qint64 bytesHeld() const { return bytes_; }
  /// The resource path a picture key is stored under, drawn at scale 1 or 2.
  static QString resourcePath(const QString& key, int scale = 1);
  /// The picture of a key drawn at scale 1 or 2, unpacked from the resources; null if missing.
  static QImage decode(const QString& key, int scale = 1);

 private:
  struct Held {
    QPixmap pixmap;
    quint64 lastUse = 0;
  };
  void trimTo(qint64 budget);

  QHash<QString, Held> cache_;
  qint64 budget_;
  qint64 bytes_ = 0;
  quint64 uses_ = 0;
};

}  // namespace kids
