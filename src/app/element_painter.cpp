// SPDX-License-Identifier: MIT
#include "app/element_painter.h"

#include "app/fonts.h"
#include "app/picture_store.h"

#include <QFontMetrics>
#include <QPainter>

namespace kids {

QRect toPixels(const Rect& r) {
  auto px = [](int twips) { return (twips + 7) / 15; };
  return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

QColor toQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

void paintElement(QPainter& painter, const Element& element, PictureStore& pictures) {
  const QRect rect = toPixels(element.rect);
  if (element.kind == Kind::Label) {
    if (element.opaque) painter.fillRect(rect, toQColor(element.backColor));
    if (element.caption.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect);
    const QFont font = toQFont(element.font);
    painter.setFont(font);
    painter.setPen(toQColor(element.foreColor));
    // CJK faces carry tall line boxes: a caption whose line is taller than its label is
    // centred in it rather than cut off at the bottom.
    const bool centre = element.centreVertically || QFontMetrics(font).height() > rect.height();
    int flags = Qt::TextWordWrap | (centre ? Qt::AlignVCenter : Qt::AlignTop);
    switch (element.align) {
      case Align::Left: flags |= Qt::AlignLeft; break;
      case Align::Center: flags |= Qt::AlignHCenter; break;
      case Align::Right: flags |= Qt::AlignRight; break;
    }
    painter.drawText(rect, flags, element.caption);
    painter.restore();
    return;
  }
  const QPixmap& pixmap = pictures.pixmap(element.picture);
  if (pixmap.isNull()) return;
  painter.save();
  painter.setClipRect(rect);
  painter.drawPixmap(rect.topLeft(), pixmap);
  painter.restore();
}

}  // namespace kids
