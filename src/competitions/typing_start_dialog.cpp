// SPDX-License-Identifier: MIT
#include "competitions/typing_start_dialog.h"

#include "app/element.h"
#include "app/element_painter.h"
#include "app/picture_store.h"
#include "app/pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kids::competitions {

namespace {

// A borderless modal card that closes as accepted when its start button is clicked or Return or
// Enter is pressed, and paints a lit button picture while the pointer is over the button. Its
// geometry is kept in twips and turned into pixels at 15 twips per pixel. A press records whether
// it landed on the button, and the following release accepts only if it did too.
constexpr double kTwipsPerPixel = 15.0;
constexpr Rect kClientArea{0, 0, 6300, 3750};
constexpr Rect kStartButton{2040, 2950, 2415, 495};  // the click area
constexpr Rect kStartLit{1920, 2880, 2595, 675};     // the lit button, beneath it

bool onStart(QPointF pixels) {
  // Pixels are scaled up to twips and then truncated, so 136.9 px becomes 2053.5 twips and then
  // 2053.
  const QPointF twips = pixels * kTwipsPerPixel;
  return kStartButton.contains(static_cast<int>(twips.x()), static_cast<int>(twips.y()));
}

}  // namespace

TypingStartDialog::TypingStartDialog(PictureStore& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), pictures_(pictures) {
  setFixedSize(toPixels(kClientArea).size());
  setMouseTracking(true);
  setModal(true);
  // Subtracting the dialog's own centre from the parent's frame centre gives the top-left corner
  // that puts both centres on the same point.
  if (parent) move(parent->frameGeometry().center() - rect().center());
}

void TypingStartDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pictures_.pixmap(pictures::kTypingStartBackground));
  if (lit_) painter.drawPixmap(toPixels(kStartLit).topLeft(), pictures_.pixmap(pictures::kTypingStartLit));
}

void TypingStartDialog::mouseMoveEvent(QMouseEvent* event) { setLit(onStart(event->position())); }

void TypingStartDialog::mousePressEvent(QMouseEvent* event) {
  // Recorded so that a press made elsewhere and then dragged onto the button does not start the
  // race.
  pressedOnStart_ = event->button() == Qt::LeftButton && onStart(event->position());
}

void TypingStartDialog::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressedOnStart_ && event->button() == Qt::LeftButton && onStart(event->position());
  // Cleared on every release, so the next click must begin with a fresh press.
  pressedOnStart_ = false;
  if (click) accept();
}

void TypingStartDialog::leaveEvent(QEvent*) { setLit(false); }

void TypingStartDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  // Other keys get QDialog's usual handling, where Escape rejects.
  QDialog::keyPressEvent(event);
}

void TypingStartDialog::setLit(bool lit) {
  // Skipping unchanged states avoids a repaint on each mouse move; only the lit button's area is
  // repainted.
  if (lit == lit_) return;
  lit_ = lit;
  update(toPixels(kStartLit));
}

void openTypingStart(PictureStore& pictures, QWidget* parent) {
  // exec blocks until the dialog closes, and its result is ignored.
  TypingStartDialog dialog(pictures, parent);
  dialog.exec();
}

}  // namespace kids::competitions
