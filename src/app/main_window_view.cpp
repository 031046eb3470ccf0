// SPDX-License-Identifier: MIT
#include "app/main_window_view.h"

#include "app/canvas_widget.h"
#include "app/element_painter.h"
#include "app/main_window.h"
#include "app/catalogue.h"
#include "app/key_codes.h"
#include "app/mouse_buttons.h"
#include "app/picture_store.h"
#include "app/pictures.h"
#include "app/recording_banner.h"
#include "app/resident_pages.h"
#include "drawing/canvas_widget_surface.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <vector>
#include <QToolTip>

namespace kids {

namespace {
constexpr double kTwipsPerPixel = 15.0;

QCursor pencilCursor(PictureStore& pictures, const QString& key, QPoint hotSpot) {
  return QCursor(pictures.pixmap(key), hotSpot.x(), hotSpot.y());
}

/// The slots of the elements to paint, lowest first: the visible ones not wholly under opaque
/// pictures above them or under `covered` (the canvas). The screens left behind stay visible
/// under the one shown; their pictures are never asked for.
std::vector<int> elementsInSight(const ElementModel& model, PictureStore& pictures, QRegion covered) {
  const std::vector<int>& order = model.stackingOrder();
  std::vector<int> inSight;
  for (auto slot = order.rbegin(); slot != order.rend(); ++slot) {
    const Element& element = model.elements()[static_cast<std::size_t>(*slot)];
    const QRect rect = toPixels(element.rect);
    if (!element.visible || (QRegion(rect) - covered).isEmpty()) continue;
    inSight.push_back(*slot);
    if (element.kind == Kind::Label) continue;
    const QPixmap pixmap = pictures.pixmap(element.picture);
    if (!pixmap.isNull() && !pixmap.hasAlphaChannel())
      covered += rect & QRect(rect.topLeft(), pixmap.deviceIndependentSize().toSize());
  }
  return {inSight.rbegin(), inSight.rend()};
}
}  // namespace

MainWindowView::MainWindowView(MainWindow& form, PictureStore& pictures, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), form_(form), pictures_(pictures), canvas_(new CanvasWidget(form, pictures, this)) {
  setFixedSize(catalogue::kClientWidth / 15, catalogue::kClientHeight / 15);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  canvas_->setMouseTracking(true);
  setWindowIcon(QIcon(pictures.pixmap(pictures::kWindowIcon)));
  setWindowTitle(catalogue::kWindowTitle);
  connect(canvas_, &CanvasWidget::handled, this, &MainWindowView::sync);
  new CanvasWidgetSurface(form_, canvas_);  // strokes from the core land on the canvas

  for (int i = 0; i < kTimerCount; ++i) {
    const auto id = static_cast<TimerId>(i);
    auto* timer = new QTimer(this);
    timer->setInterval(TimerBank::interval(id));
    connect(timer, &QTimer::timeout, this, [this, id] {
      form_.tick(id);
      sync();
    });
    timers_[static_cast<std::size_t>(i)] = timer;
  }
  form_.timers.setObserver([this](TimerId id, bool on) {
    QTimer* timer = timers_[static_cast<std::size_t>(id)];
    if (on) timer->start();
    else timer->stop();
  });
  form_.changedByDevice = [this] { sync(); };
  sync();
  canvas_->setFocus();
}

void MainWindowView::sync() {
  canvas_->syncFromModel();
  if (form_.state.paintMode != paintCursorOn_) {
    paintCursorOn_ = form_.state.paintMode;
    // The paint pointer shows over every window of the program, its tip at the centre.
    if (paintCursorOn_) QGuiApplication::setOverrideCursor(pencilCursor(pictures_, pictures::kPaintPointer, {16, 16}));
    else QGuiApplication::restoreOverrideCursor();
  }
  // Most pointer movements change nothing on screen: repaint only after a real change.
  if (form_.model.revision() != paintedRevision_) {
    paintedRevision_ = form_.model.revision();
    update();
  }
  if (form_.recording.revision != paintedBanner_) {
    paintedBanner_ = form_.recording.revision;
    update(toPixels(recording::kBanner));
  }
}

void MainWindowView::showNow() {
  sync();
  if (isVisible()) repaint();
}

std::optional<ElementId> MainWindowView::elementAt(QPointF pixels) const {
  const QPointF twips = pixels * kTwipsPerPixel;
  return form_.model.hitTest(static_cast<int>(twips.x()), static_cast<int>(twips.y()));
}

void MainWindowView::updatePointer(std::optional<ElementId> under) {
  const bool swatch = under && std::as_const(form_.model).at(*under).pointer == Pointer::Swatch;
  if (swatch) setCursor(pencilCursor(pictures_, pictures::kWindowIcon, {1, 30}));
  else unsetCursor();
}

void MainWindowView::paintEvent(QPaintEvent* event) {
  // Painted whole (the canvas paints its own part next), the window asks for every picture it
  // shows: the others, of screens left behind, are let go once it is done.
  const bool canvasShown = canvas_->isVisibleTo(this);
  QRegion unpainted = QRegion(rect()) - event->region();
  if (canvasShown) unpainted -= canvas_->geometry();
  const bool whole = unpainted.isEmpty();
  const quint64 mark = pictures_.mark();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.fillRect(rect(), toQColor(catalogue::kWindowColour));
  painter.drawPixmap(0, 0, pictures_.pixmap(pictures::kBackground));
  const auto& elements = form_.model.elements();
  for (int slot : elementsInSight(form_.model, pictures_, canvasShown ? canvas_->geometry() : QRect())) {
    const Element& element = elements[static_cast<std::size_t>(slot)];
    paintElement(painter, element, pictures_);
    // The first paint of a screen opens faces and draws new glyphs caption by caption: the font
    // pages each one read go before the next, so they never all lie in memory at once.
    if (element.kind == Kind::Label && !element.caption.isEmpty()) residentPages::releaseFontFilesIfTouched();
  }
  paintRecordingBanner(painter, form_);
  if (!whole) return;
  if (canvasShown) pictures_.pixmap(std::as_const(form_.model).at(Canvas).picture);
  pictures_.letGoOfPicturesNotAskedSince(mark);
}

void MainWindowView::mousePressEvent(QMouseEvent* event) {
  const QPointF twips = event->position() * kTwipsPerPixel;
  if (form_.recording.on && recording::kBanner.contains(int(twips.x()), int(twips.y()))) {
    pressed_.reset();  // the banner lies over the flowers: nothing below it sees this click
    recording::bannerPress(form_, int(twips.x()), int(twips.y()), toMouseButton(event->button()));
    sync();
    return;
  }
  pressed_ = elementAt(event->position());
  if (pressed_) {
    const Rect& r = std::as_const(form_.model).at(*pressed_).rect;
    const QPointF t = event->position() * kTwipsPerPixel;
    form_.mouseDown(*pressed_, toMouseButton(event->button()), t.x() - r.left, t.y() - r.top);
  }
  sync();
}

void MainWindowView::mouseMoveEvent(QMouseEvent* event) {
  // While a button is held the element pressed keeps the mouse, as a captured control would.
  const std::optional<ElementId> under = elementAt(event->position());
  const std::optional<ElementId> target = (event->buttons() != Qt::NoButton && pressed_) ? pressed_ : under;
  updatePointer(under);
  if (!target) return;
  const Rect& r = std::as_const(form_.model).at(*target).rect;
  const QPointF t = event->position() * kTwipsPerPixel;
  form_.mouseMove(*target, toMouseButton(event->buttons()), t.x() - r.left, t.y() - r.top);
  sync();
}

void MainWindowView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const ElementId target = *pressed_;
  const Rect& r = std::as_const(form_.model).at(target).rect;
  const QPointF t = event->position() * kTwipsPerPixel;
  form_.mouseUp(target, toMouseButton(event->button()), t.x() - r.left, t.y() - r.top);
  if (elementAt(event->position()) == target) form_.click(target, toMouseButton(event->button()));
  if (event->buttons() == Qt::NoButton) pressed_.reset();
  sync();
}

void MainWindowView::keyPressEvent(QKeyEvent* event) {
  // The canvas passes its keys on to here, so every key reaches the core exactly once.
  const int code = keyCodeOf(*event);
  if (code < 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  form_.keyDown(code);
  sync();
}

bool MainWindowView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<ElementId> under = elementAt(help->pos());
    const QString tip = under ? std::as_const(form_.model).at(*under).tooltip : QString();
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, this);
    return true;
  }
  return QWidget::event(event);
}

}  // namespace kids
