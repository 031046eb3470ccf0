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

QFont captionFont(const Element& label) {
  return fittedToWidth(toQFont(label.font), label.caption, toPixels(label.rect).width());
}

void paintElement(QPainter& painter, const Element& element, PictureStore& pictures) {
  const QRect rect = toPixels(element.rect);
  if (element.kind == Kind::Label) {
    if (element.opaque) painter.fillRect(rect, toQColor(element.backColor));
    if (element.caption.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect);
    const QFont font = captionFont(element);
    painter.setFont(font);
    painter.setPen(toQColor(element.foreColor));
    const QFontMetrics metrics(font);
    // CJK faces carry tall, lopsided line boxes: a single-line caption that is centred, or whose
    // line is taller than its label, centres its capital height instead, so big digits are never
    // cut at the bottom and every word of a caption keeps the same baseline.
    const bool centre = element.centreVertically || metrics.height() > rect.height();
    const int advance = metrics.horizontalAdvance(element.caption);
    if (centre && advance <= rect.width() && !element.caption.contains(QLatin1Char('\n'))) {
      double x = rect.left();
      if (element.align == Align::Center) x += (rect.width() - advance) / 2.0;
      else if (element.align == Align::Right) x += rect.width() - advance;
      const double baseline = rect.top() + (rect.height() + metrics.capHeight()) / 2.0;
      painter.drawText(QPointF(x, baseline), element.caption);
      painter.restore();
      return;
    }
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
