// SPDX-License-Identifier: MIT
#include "app/recording_banner.h"

#include "app/element_painter.h"
#include "app/fonts.h"
#include "app/main_window.h"

#include <QPainter>
#include <QPainterPath>

namespace kids {

namespace {
const QColor kBannerFace(255, 250, 232);
const QColor kBannerEdge(200, 30, 30);
const QColor kText(40, 40, 40);
const QColor kRecordingRed(220, 0, 0);
const QColor kButtonFace(175, 213, 174);  // the options window's face
const FontSpec kBannerFont{QStringLiteral("宋体"), 9, true};
}  // namespace

// The save() and restore() pair keeps this function's pen, brush, font and antialiasing from
// leaking into the caller's later painting.
void paintRecordingBanner(QPainter& painter, const MainWindow& form) {
  if (!form.recording.on) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(toQFont(kBannerFont));

  const QRectF banner = toPixels(recording::kBanner);
  painter.setPen(QPen(kBannerEdge, 2));
  painter.setBrush(kBannerFace);
  // Insetting by half the 2-pixel pen width keeps the whole stroke inside the banner rectangle.
  painter.drawRoundedRect(banner.adjusted(1, 1, -1, -1), 6, 6);

  const QString status = recording::status(form);
  if (status.isEmpty()) {
    // A microphone sign: recording mode is on, no take under way.
    const QRectF area = toPixels(recording::kStatusArea);
    const QPointF c = area.center();
    painter.setPen(QPen(kRecordingRed, 2));
    painter.setBrush(Qt::NoBrush);
    // The microphone is drawn as an 8 by 14 capsule above the centre. Below it sits an arc
    // starting at 180 degrees (Qt counts in sixteenths) and sweeping 180 degrees counter-clockwise
    // through the bottom, forming a cradle, with a short stem beneath.
    painter.drawRoundedRect(QRectF(c.x() - 4, c.y() - 12, 8, 14), 4, 4);
    painter.drawArc(QRectF(c.x() - 8, c.y() - 6, 16, 12), 180 * 16, 180 * 16);
    painter.drawLine(QPointF(c.x(), c.y() + 6), QPointF(c.x(), c.y() + 11));
  } else {
    painter.setPen(kRecordingRed);
    painter.drawText(toPixels(recording::kStatusArea), Qt::AlignCenter, status);
  }

  painter.setPen(kText);
  painter.drawText(toPixels(recording::kTextArea), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                   recording::bannerText());

  const QRectF button = toPixels(recording::kRestoreAllButton);
  painter.setPen(QPen(QColor(111, 143, 110), 1));
  painter.setBrush(kButtonFace);
  // The half-pixel inset puts the 1-pixel outline on whole pixels so it draws crisply.
  painter.drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  // The caption is greyed during a take. bannerPress then only ends the take and never reaches the
  // button.
  painter.setPen(form.recorder.taking() ? QColor(120, 120, 120) : kText);
  painter.drawText(button, Qt::AlignCenter, recording::restoreAllCaption());
  painter.restore();
}

}  // namespace kids
