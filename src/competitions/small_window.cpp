// SPDX-License-Identifier: MIT
#include "competitions/small_window.h"

#include "app/element_painter.h"
#include "app/fonts.h"
#include "app/picture_store.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace kids::competitions {

SmallWindow::SmallWindow(PictureStore& pictures, const QString& background, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), pictures_(pictures), background_(background) {
  // The device-independent size keeps a high-DPI background from making the window too large.
  setFixedSize(pictures_.pixmap(background_).deviceIndependentSize().toSize());
  setModal(true);
  // Shifts the window by the difference of the two centres; without an owner Qt places it.
  if (owner) move(owner->frameGeometry().center() - rect().center());
}

QRect SmallWindow::pixels(const Rect& twips) { return toPixels(twips); }

void SmallWindow::addClickArea(const Rect& twips, const QString& picture, std::function<void()> action) {
  // Areas are kept in the order added; areaAt returns the first match, so an earlier area wins
  // where two overlap.
  areas_.push_back({toPixels(twips), picture, std::move(action)});
}

QLabel* SmallWindow::addLabel(QWidget* parent, const Rect& twips, const QString& text, const FontSpec& font,
                              Rgb colour) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(toPixels(twips));
  // The geometry must be set first, since the font is fitted to the width of contentsRect.
  label->setFont(fittedToWidth(toQFont(font), text, label->contentsRect().width()));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, toQColor(colour));
  label->setPalette(palette);
  // Clicks pass through the label to the window, so click areas under a caption still work.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

bool SmallWindow::isEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void SmallWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pictures_.pixmap(background_));
  for (const ClickArea& area : areas_) {
    // Area pictures are drawn over the background in the order added, each at its area's top-left
    // corner.
    if (!area.picture.isEmpty()) painter.drawPixmap(area.rect.topLeft(), pictures_.pixmap(area.picture));
  }
}

void SmallWindow::hideEvent(QHideEvent* event) {
  pictures_.letGo(background_);
  // Each area key is let go, including the empty key of an invisible area.
  for (const ClickArea& area : areas_) pictures_.letGo(area.picture);
  QDialog::hideEvent(event);
}

int SmallWindow::areaAt(QPointF position) const {
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    // The position is rounded to whole pixels; -1 means no area is under it.
    if (areas_[i].rect.contains(position.toPoint())) return static_cast<int>(i);
  }
  return -1;
}

void SmallWindow::mousePressEvent(QMouseEvent* event) {
  // A press with any other button clears the pressed area, so its release fires nothing.
  pressed_ = event->button() == Qt::LeftButton ? areaAt(event->position()) : -1;
}

void SmallWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int area = pressed_;
  // Cleared before the action runs, so a later release never reuses this press.
  pressed_ = -1;
  // A click is a press and a release on the same picture.
  if (area >= 0 && event->button() == Qt::LeftButton && areaAt(event->position()) == area) areas_[area].action();
}

QWidget* ownerFor(QWidget* fallback) {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal widget that is not visible is passed over in favour of the fallback.
  return modal && modal->isVisible() ? modal : fallback;
}

}  // namespace kids::competitions
