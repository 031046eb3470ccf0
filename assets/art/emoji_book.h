// SPDX-License-Identifier: MIT
// The emoji pictures (Twemoji SVGs) the item pictures are drawn with.
#pragma once

#include <QRectF>
#include <QString>

#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace kids::art {

class EmojiBook {
 public:
  /// Reads the SVGs named by their codepoints ("1f34e") from a folder, when first drawn.
  explicit EmojiBook(QString folder);
  ~EmojiBook();

  /// Draws an emoji so that its opaque part is as large as `box` allows and centred in it.
  /// A missing or unreadable picture ends the generator: no picture is drawn without it.
  void draw(QPainter& painter, const QString& code, const QRectF& box) const;
  /// The opaque part of an emoji, as a fraction of its square (0..1 in both directions).
  QRectF ink(const QString& code) const;

 private:
  struct Entry;
  const Entry& entry(const QString& code) const;

  QString folder_;
  mutable std::map<QString, std::unique_ptr<Entry>> entries_;
};

}  // namespace kids::art
